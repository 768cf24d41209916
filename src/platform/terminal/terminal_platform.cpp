#include "platform/terminal/terminal_platform.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>

#include "platform/frame_trace.h"
#include "platform/navigation_keys.h"
#include "platform/terminal/color_depth.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/picture_painter.h"
#include "platform/terminal/picture_support.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_title.h"
#include "screen/keys.h"

namespace {

using Clock = std::chrono::steady_clock;

// An Esc with nothing after it for this long is the Esc key, not the start of
// a sequence (whose bytes arrive together).
constexpr std::chrono::milliseconds kLoneEscapeWait{25};
constexpr std::size_t kLargestRead = 1024;
// How long the start waits for the terminal to say what it can show. Most
// answer at once; one that says nothing in this time gets no pictures.
constexpr std::chrono::milliseconds kAnswerWait{250};

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The wait that ends at `timeout` from now; it never ends on its own with no
// time limit.
Clock::time_point deadlineAfter(std::chrono::milliseconds timeout) {
  return timeout == kNoTimeLimit ? Clock::time_point::max() : Clock::now() + timeout;
}

// The timeout for poll(): -1 for a wait that never ends on its own.
int millisecondsUntil(Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(std::unique_ptr<TerminalSession> session)
      : session_(std::move(session)),
        size_(session_->size()),
        answers_(askWhatTheTerminalShows()),
        reportedCell_(answers_.reportedCellSize(size_)),
        painter_(answers_.protocol(), colorDepthFor(environment("TERM"), environment("COLORTERM")),
                 cellPatternsFor(environment("TERM"))) {
    session_->setPictureRemoval(painter_.removal());
    if (!placementIn(size_).fits) session_->write(painter_.paintTooSmall(size_));
  }

  void present(const Frame& frame) override {
    if (bellDue_) {
      session_->write("\a");
      bellDue_ = false;
    }
    if (placementIn(size_).fits) {
      const std::string bytes = painter_.paint(frame, size_, cellSize());
      if (bytes.empty()) return;
      session_->write(bytes);
      trace_.frame();
    } else {
      painter_.remember(frame);
    }
  }

  bool pump(KeyBuffer& keys, std::chrono::milliseconds timeout) override {
    return wait(keys, deadlineAfter(timeout), true);
  }

  bool pause(KeyBuffer& keys, std::chrono::milliseconds length) override {
    return wait(keys, deadlineAfter(length), false);
  }

  // Refusals between two frames sound once: a long paste at a full line rings
  // one bell, not one for every key refused.
  void bell() override { bellDue_ = true; }

  std::optional<Navigation> takeNavigation() override { return std::exchange(navigation_, std::nullopt); }

  void setTitle(std::string_view title) override {
    if (keepsTitle(environment("TERM"))) session_->setTitle(titleSequence(title));
  }

 private:
  // Waits until the deadline (or, with `untilKey`, the first key), reading
  // keys as they come. While the terminal is too small it waits for a resize
  // whatever the deadline. False once the terminal is gone.
  bool wait(KeyBuffer& keys, Clock::time_point deadline, bool untilKey) {
    const std::size_t before = keys.size();
    for (;;) {
      handOver(keys);
      if (gone_) return false;
      if (navigation_) return true;
      const bool tooSmall = !placementIn(size_).fits;
      if (!tooSmall) {
        if (untilKey && (keys.size() > before || keys.full())) return true;
        if (Clock::now() >= deadline) return true;
      }
      int timeout = tooSmall ? -1 : millisecondsUntil(deadline);
      if (decoder_.pending()) {
        const int escapeLeft = millisecondsUntil(lastInput_ + kLoneEscapeWait);
        timeout = timeout < 0 ? escapeLeft : std::min(timeout, escapeLeft);
      }
      const bool readKeys = decoded_.empty() && !keys.full();
      pollfd fds[2] = {{session_->signalFd(), POLLIN, 0}, {readKeys ? session_->inputFd() : -1, POLLIN, 0}};
      const int ready = poll(fds, 2, timeout);
      if (ready < 0 && errno != EINTR) return false;
      if (ready > 0 && (fds[0].revents & POLLIN)) onSignals();
      if (ready > 0 && fds[1].revents) {
        // A byte makes at most one key, so reading no more than the buffer's
        // room leaves the rest of a long paste waiting in the system (the odd
        // key over, an Esc held back from the last read, waits in `decoded_`).
        readInput(KeyBuffer::kCapacity - keys.size());
        // Answers that come after the start's wait are of no use any more.
        decoder_.takeReplies();
      }
      if (decoder_.pending() && Clock::now() >= lastInput_ + kLoneEscapeWait) add(decoder_.flush());
    }
  }

  // Asks the terminal what it can show and reads until it has answered or the
  // wait is over; keys typed meanwhile are kept.
  PictureAnswers askWhatTheTerminalShows() {
    PictureAnswers answers;
    const Clock::time_point deadline = Clock::now() + kAnswerWait;
    for (;;) {
      session_->write(answers.nextQuestions());
      if (answers.settled() || gone_) break;
      pollfd input{session_->inputFd(), POLLIN, 0};
      const int ready = poll(&input, 1, millisecondsUntil(deadline));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      readInput(kLargestRead);
      for (const TerminalReply& reply : decoder_.takeReplies()) answers.take(reply);
    }
    return answers;
  }

  CellSize cellSize() const {
    const TerminalSession::WindowPixels window = session_->windowPixels();
    const CellSize fromWindow = cellSizeFromWindow(window.width, window.height, size_);
    return fromWindow.known() ? fromWindow : reportedCell_;
  }

  // Reads at most `room` bytes and decodes them; the terminal's answers among
  // them wait in the decoder for whoever asked.
  void readInput(std::size_t room) {
    char bytes[kLargestRead];
    const ssize_t count = read(session_->inputFd(), bytes, std::min(room, kLargestRead));
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) {
      gone_ = true;  // end of input or a hangup: the terminal is gone
      return;
    }
    lastInput_ = Clock::now();
    add(decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count))));
  }

  void add(std::vector<std::string> keys) {
    for (std::string& key : keys) {
      if (key == keys::ctrl('Z')) {
        // The continue that ends the stop is read from the signal descriptor,
        // which then redraws.
        session_->stop();
        continue;
      }
      if (const std::optional<Navigation> navigation = navigationOf(key)) {
        navigation_ = navigation;
        continue;
      }
      trace_.key();
      // While the terminal is too small the program shows nothing it could
      // ask about, so Ctrl+C there ends it, as the message says.
      if (!placementIn(size_).fits && key == "\x03") gone_ = true;
      decoded_.push_back(std::move(key));
    }
  }

  void handOver(KeyBuffer& keys) {
    while (!decoded_.empty() && !keys.full()) {
      keys.push(std::move(decoded_.front()));
      decoded_.pop_front();
    }
  }

  void onSignals() {
    const TerminalSession::Signals signals = session_->takeSignals();
    if (signals.continued) session_->resume();
    if (!signals.resized && !signals.continued) return;
    size_ = session_->size();
    if (placementIn(size_).fits) {
      session_->write(painter_.repaint(size_, cellSize()));
    } else {
      session_->write(painter_.paintTooSmall(size_));
    }
  }

  std::unique_ptr<TerminalSession> session_;
  TerminalSize size_;
  // Made before the answers: the start's questions read keys into them.
  KeyDecoder decoder_;
  std::deque<std::string> decoded_;  // decoded, waiting for room in the buffer
  Clock::time_point lastInput_;
  bool gone_ = false;
  FrameTrace trace_ = FrameTrace::fromEnvironment();
  PictureAnswers answers_;
  CellSize reportedCell_;
  PicturePainter painter_;
  bool bellDue_ = false;
  std::optional<Navigation> navigation_;
};

}  // namespace

std::unique_ptr<Platform> openTerminal(std::string& error) {
  std::unique_ptr<TerminalSession> session = TerminalSession::open(error);
  if (!session) return nullptr;
  return std::make_unique<TerminalPlatform>(std::move(session));
}
