#include "platform/terminal/terminal_platform.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/deadline.h"
#include "platform/frame_trace.h"
#include "platform/input_queue.h"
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
// How long the first graphics page waits for the terminal to say what it can
// show, when it has not said it by then: the answers come at once from a
// terminal at hand and within a round trip over a slow link. Every real
// terminal answers; one that says nothing in this time gets no pictures until
// it does. A reply begun while the answers are awaited may take as long to
// come whole.
constexpr std::chrono::milliseconds kAnswerWait{1000};
// Reads of the input waiting at the start, at most: a terminal that sends
// without end (a flood of mouse reports) does not hold the start up.
constexpr int kMostReadsDropped = 64;
// Keys are one burst (a paste, a key held down, a word typed at a full line)
// until the program has waited a second for the next: the refusals of a
// burst ring one bell. Only the program's own waits count, so a paste that
// it takes long to get through stays one burst.
constexpr std::chrono::milliseconds kBurstGap{1000};

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The timeout for poll(): -1 for a wait that never ends on its own.
int millisecondsUntil(Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(std::min<long long>(left, INT_MAX)) : 0;
}

// The start asks the terminal what it can show and paints at once, in cells:
// the opening is text. The answers are read with the keys, whenever they come;
// the first graphics page waits for them only if none has come by then, and
// an answer that comes later still gives the next frame its pictures.
class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(std::unique_ptr<TerminalSession> session)
      : session_(std::move(session)), size_(session_->size()), painter_(painterFor(PictureProtocol::None)) {
    dropWaitingInput();
    write(PictureAnswers::questions(asksForKitty(environment("TERM"), environment("TMUX"), environment("STY"))));
    answersDue_ = Clock::now() + kAnswerWait;
    if (!placementIn(size_).fits) write(painter_.paintTooSmall(size_));
  }

  void present(const Frame& frame) override {
    if (frame.mode != DisplayMode::Text && !answers_.settled() && !waitedForAnswers_) waitForAnswers();
    if (chosen_) {
      painter_ = painterFor(*chosen_);
      session_->setPictureRemoval(painter_.removal());
      chosen_.reset();
    }
    if (bellDue_) {
      write("\a");
      bellDue_ = false;
    }
    if (placementIn(size_).fits) {
      const std::string bytes = painter_.paint(frame, size_, cellSize());
      if (bytes.empty()) return;
      write(bytes);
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

  // The refusals of a burst of keys sound once: a long paste at a full line
  // rings one bell, not one for every key refused.
  void bell() override {
    if (bellRungInBurst_) return;
    bellDue_ = true;
    bellRungInBurst_ = true;
  }

  std::optional<Navigation> takeNavigation() override { return input_.takeNavigation(); }

  void setTitle(std::string_view title) override {
    if (keepsTitle(environment("TERM"))) session_->setTitle(titleSequence(title));
  }

 private:
  PicturePainter painterFor(PictureProtocol protocol) const {
    PicturePainter painter(protocol, colorDepthFor(environment("TERM"), environment("COLORTERM")),
                           cellPatternsFor(environment("TERM")), answers_.sixelLimit());
    painter.setSixelDisplayMode(answers_.likeVt340());
    return painter;
  }

  // A write that fails for good leaves the program as a lost terminal does.
  void write(std::string_view bytes) {
    if (!gone_ && !session_->write(bytes)) gone_ = true;
  }

  // Waits until the deadline (or, with `untilKey`, the first key), reading
  // keys as they come. While the terminal is too small it waits for a resize
  // whatever the deadline. False once the terminal is gone.
  bool wait(KeyBuffer& keys, Clock::time_point deadline, bool untilKey) {
    const std::size_t before = keys.size();
    bool waitTraced = false;
    waitingForInputSince_.reset();
    for (;;) {
      handOver(keys);
      if (gone_) return false;
      if (input_.navigationNext()) return true;
      const bool tooSmall = !placementIn(size_).fits;
      if (!tooSmall) {
        if (untilKey && (keys.size() > before || keys.full())) return true;
        if (Clock::now() >= deadline) return true;
      }
      // Traced once a wait for a key blocks with everything shown, and again
      // once the page is drawn anew after a signal.
      if (untilKey && !tooSmall && !waitTraced && input_.empty() && !decoder_.pending()) {
        trace_.waiting();
        waitTraced = true;
      }
      int timeout = tooSmall ? -1 : millisecondsUntil(deadline);
      if (decoder_.pending()) {
        const int escapeLeft = millisecondsUntil(lastInput_ + unfinishedWait());
        timeout = timeout < 0 ? escapeLeft : std::min(timeout, escapeLeft);
      }
      const bool readKeys = input_.empty() && !keys.full();
      if (readKeys && !waitingForInputSince_) waitingForInputSince_ = Clock::now();
      pollfd fds[2] = {{session_->signalFd(), POLLIN, 0}, {readKeys ? session_->inputFd() : -1, POLLIN, 0}};
      const int ready = poll(fds, 2, timeout);
      if (ready < 0 && errno != EINTR) return false;
      if (ready > 0 && (fds[0].revents & POLLIN)) {
        onSignals();
        waitTraced = false;
      }
      // A byte makes at most one key, so reading no more than the buffer's
      // room leaves the rest of a long paste waiting in the system (the odd
      // key over, an Esc held back from the last read, waits in `input_`).
      if (ready > 0 && fds[1].revents) readInput(KeyBuffer::kCapacity - keys.size());
      if (decoder_.pending() && Clock::now() >= lastInput_ + unfinishedWait()) add(decoder_.flush());
    }
  }

  // How long an unfinished sequence waits for its next bytes: a key's come
  // together, but a reply over a slow link may come in pieces. So while the
  // answers are awaited, what may begin one (a lone Esc too) waits as long as
  // the answers may take; after that an Esc is the Esc key as ever.
  std::chrono::milliseconds unfinishedWait() const {
    return replyMayFollow_ && decoder_.pendingReply() ? kAnswerWait : kLoneEscapeWait;
  }

  // The first graphics page is due and the terminal has not answered yet: it
  // waits for the answers, once, keeping the keys typed meanwhile.
  void waitForAnswers() {
    waitedForAnswers_ = true;
    const Clock::time_point deadline = Clock::now() + kAnswerWait;
    answersDue_ = deadline;
    while (!answers_.settled() && !gone_) {
      pollfd input{session_->inputFd(), POLLIN, 0};
      const int ready = poll(&input, 1, millisecondsUntil(deadline));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      readInput(kLargestRead);
    }
    if (!answers_.settled()) trace_.picture(protocolName(PictureProtocol::None));
  }

  // The answers among what was read. Once the last is in, the pictures are
  // chosen, for the next frame.
  void hearAnswers() {
    if (answers_.settled()) {
      decoder_.takeReplies();
      return;
    }
    for (const TerminalReply& reply : decoder_.takeReplies()) answers_.take(reply);
    if (!answers_.settled()) return;
    reportedCell_ = answers_.reportedCellSize(size_);
    const PictureProtocol protocol = answers_.protocol();
    if (protocol != PictureProtocol::None) chosen_ = protocol;
    trace_.picture(protocolName(protocol));
  }

  // Drops what was typed before the program took the terminal, by whole
  // sequences: one cut off at the end stays in the decoder, to be finished by
  // the bytes that follow.
  void dropWaitingInput() {
    for (int reads = 0; reads < kMostReadsDropped; ++reads) {
      pollfd input{session_->inputFd(), POLLIN, 0};
      if (poll(&input, 1, 0) <= 0 || !(input.revents & POLLIN)) return;
      char bytes[kLargestRead];
      const ssize_t count = read(session_->inputFd(), bytes, sizeof bytes);
      if (count <= 0) return;  // an end is found by the next wait
      lastInput_ = Clock::now();
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)));
      hearAnswers();
    }
  }

  TerminalPixelSize cellSize() const {
    const TerminalPixelSize fromWindow = cellSizeFromWindow(session_->windowPixels(), size_);
    return knownCell(fromWindow) ? fromWindow : reportedCell_;
  }

  // Reads at most `room` bytes and decodes them; the terminal's answers among
  // them are heard at once.
  void readInput(std::size_t room) {
    char bytes[kLargestRead];
    const ssize_t count = read(session_->inputFd(), bytes, std::min(room, kLargestRead));
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) {
      gone_ = true;  // end of input or a hangup: the terminal is gone
      return;
    }
    lastInput_ = Clock::now();
    if (waitingForInputSince_ && lastInput_ - *waitingForInputSince_ >= kBurstGap) bellRungInBurst_ = false;
    waitingForInputSince_.reset();
    replyMayFollow_ = !answers_.settled() && lastInput_ < answersDue_;
    add(decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count))));
    hearAnswers();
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
        input_.pushNavigation(*navigation);
        continue;
      }
      trace_.key();
      // While the terminal is too small the program shows nothing it could
      // ask about, so Ctrl+C there ends it, as the message says.
      if (!placementIn(size_).fits && key == "\x03") gone_ = true;
      input_.pushKey(std::move(key));
    }
  }

  void handOver(KeyBuffer& keys) {
    input_.moveKeysInto(keys);
  }

  void onSignals() {
    const TerminalSession::Signals signals = session_->takeSignals();
    if (signals.continued) {
      session_->resume();
      dropWaitingInput();
    }
    if (!signals.resized && !signals.continued) return;
    size_ = session_->size();
    if (placementIn(size_).fits) {
      write(painter_.repaint(size_, cellSize()));
    } else {
      write(painter_.paintTooSmall(size_));
    }
  }

  std::unique_ptr<TerminalSession> session_;
  TerminalSize size_;
  KeyDecoder decoder_;
  InputQueue input_;  // decoded, waiting for room in the buffer or for the navigation before
  Clock::time_point lastInput_;
  bool gone_ = false;
  FrameTrace trace_ = FrameTrace::fromEnvironment();
  PictureAnswers answers_;
  bool waitedForAnswers_ = false;
  // The answers are awaited until then: from the questions, and again from
  // the first graphics page, if it comes to wait for them.
  Clock::time_point answersDue_;
  bool replyMayFollow_ = false;            // the last input came while the answers were awaited
  std::optional<PictureProtocol> chosen_;  // once the answers are in, until the next frame takes it
  TerminalPixelSize reportedCell_;
  PicturePainter painter_;
  bool bellDue_ = false;
  bool bellRungInBurst_ = false;
  // Since when the wait in progress has waited for input with every key read
  // so far handed over; none while the program is busy.
  std::optional<Clock::time_point> waitingForInputSince_;
};

}  // namespace

std::unique_ptr<Platform> openTerminal(std::string& error) {
  std::unique_ptr<TerminalSession> session = TerminalSession::open(error);
  if (!session) return nullptr;
  return std::make_unique<TerminalPlatform>(std::move(session));
}
