'use strict';

// The Contents: a dialog listing every section and its pages, each a link
// to that place (contents.json, written by a walk of the program itself).
// Picking one goes there as any link does, so Back returns; the place shown
// is marked. One switch gives the lessons' two-colour pages.
(function () {
  const element = (id) => document.getElementById(id);
  const panel = element('contents-panel');
  const list = element('contents-list');
  const twoColour = element('two-colour');
  let entries = [];  // [link element, sixteen-colour link, two-colour link]
  let loading = null;

  function build(contents) {
    list.replaceChildren();
    entries = [];
    for (const section of contents.sections) {
      const heading = document.createElement('h3');
      heading.textContent = section.name;
      const pages = document.createElement('ul');
      for (const page of section.pages) {
        const item = document.createElement('li');
        const link = document.createElement('a');
        const prefix = document.createElement('span');
        prefix.className = 'unseen';
        prefix.textContent = `${section.name}, `;
        link.append(prefix, `page ${page.page}: ${page.name}`);
        link.dataset.place = `${section.name} - page ${page.page}`;
        item.append(link);
        pages.append(item);
        entries.push([link, page.link, page.twoColourLink || page.link]);
      }
      list.append(heading, pages);
    }
    showLinks();
  }

  function showLinks() {
    for (const [link, sixteen, two] of entries) link.href = `#${twoColour.checked ? two : sixteen}`;
  }

  // The place is what the title names after the program's name.
  function markPlace() {
    const place = document.title.split(' - ').slice(1).join(' - ');
    let current = null;
    for (const [link] of entries) {
      if (link.dataset.place === place) {
        link.setAttribute('aria-current', 'page');
        current = link;
      } else {
        link.removeAttribute('aria-current');
      }
    }
    return current;
  }

  function load() {
    if (!loading) {
      loading = fetch('contents.json', { credentials: 'same-origin' })
        .then((response) => {
          if (!response.ok) throw new Error(`contents.json: HTTP ${response.status}`);
          return response.json();
        })
        .then(build);
      loading.catch(() => { loading = null; });
    }
    return loading;
  }

  function open() {
    load().then(() => {
      const current = markPlace();
      panel.showModal();
      (current || list.querySelector('a')).focus();
    }, () => {
      element('link-status').textContent = 'The contents could not be loaded.';
    });
  }

  function close() {
    panel.close();
  }

  element('contents').addEventListener('click', open);
  element('contents-close').addEventListener('click', close);
  twoColour.addEventListener('change', showLinks);
  // A picked link goes to its place as the browser follows it.
  list.addEventListener('click', (event) => {
    if (event.target.closest('a')) close();
  });
  panel.addEventListener('close', () => element('screen').focus());
})();
