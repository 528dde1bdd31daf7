/*
 * Builds the main window over two working copies, one for the device's lists and one for the
 * PC-fax lists, and keeps its parts in step with them. Choosing a list puts that list's model
 * under one shared proxy that sorts and filters, and the row chosen in the table is then shown in
 * the form. A change to a list comes back as ListChanged, which refreshes counts, banner and
 * actions and finds the chosen entry again by its number. The table counts rows in the proxy's
 * order while records are indexed in the model's, so rows must be converted before a record is
 * touched.
 */
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollArea>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QVBoxLayout>

#include "book_files.h"
#include "dialogkit/first_frame.h"
#include "editor_settings.h"
#include "entry_form.h"
#include "list_nav.h"
#include "pcfax_file.h"
#include "trellis/trellis.h"

namespace editor {

CMainWindow::CMainWindow(const QString& pcFaxFile, QWidget* parent)
    : QMainWindow(parent), m_device(CAddressBook::kDeviceLists), m_pcfax(CAddressBook::kPcFaxLists) {
  setObjectName(QStringLiteral("rosterDesk"));
  setAcceptDrops(true);
  // -1 means that no entry of the list has been chosen yet; SelectNumber then falls back to the
  // first row shown.
  m_currentNumber.fill(-1);
  m_pUndoGroup = new QUndoGroup(this);
  m_pUndoGroup->addStack(m_device.UndoStack());
  m_pUndoGroup->addStack(m_pcfax.UndoStack());
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    m_models[static_cast<size_t>(i)] = std::make_unique<CListModel>(CopyOf(id), id);
  }
  BuildActions();
  BuildMenus();
  BuildCentre();

  // Qt calls directly connected slots in the order they were connected. The models connected in
  // their constructors, before this loop, so they are already reset when this handler runs.
  // FitColumns and SelectNumber depend on that, as they work on the new rows.
  for (CWorkingCopy* copy : {&m_device, &m_pcfax}) {
    connect(copy, &CWorkingCopy::ListChanged, this, [this](ListId id) {
      UpdateCounts();
      UpdateBanner();
      if (id == m_current) {
        FitColumns();
        SelectNumber(id, -1);
      }
      UpdateActions();
    });
    // The clean state drives the modified mark in the title, while each step through a stack can
    // change what Undo, Redo and Write may do.
    connect(copy->UndoStack(), &QUndoStack::cleanChanged, this, &CMainWindow::UpdateTitle);
    connect(copy->UndoStack(), &QUndoStack::indexChanged, this, &CMainWindow::UpdateActions);
  }
  m_poll.setInterval(3000);
  connect(&m_poll, &QTimer::timeout, this, &CMainWindow::CheckDevice);

  CEditorSettings settings;
  // restoreGeometry fails when there is nothing usable stored, and the window then takes a fixed
  // size. restoreState has to come after BuildMenus, since it can only place a toolbar that
  // exists.
  if (!restoreGeometry(settings.Geometry())) resize(1100, 680);
  restoreState(settings.State());
  // The file named by the caller wins over the one in the settings, and the default path is the
  // last resort.
  QString path = pcFaxFile;
  if (path.isEmpty()) path = settings.PcFaxFile();
  if (path.isEmpty()) path = CPcFaxFile::DefaultPath();
  OpenPcFaxFile(path);
  ShowList(ListId::Fax);
  UpdateCounts();
  UpdateStatus();
  UpdateTitle();
}

CMainWindow::~CMainWindow() {
  // The working copies go before the window's widgets do, and an undo stack
  // with changes says on its way that it is no longer clean: nobody listens.
  for (CWorkingCopy* copy : {&m_device, &m_pcfax}) {
    disconnect(copy->UndoStack(), nullptr, this, nullptr);
    disconnect(copy, nullptr, this, nullptr);
  }
  // The models are members and go before the proxy, which is a child object of the window and is
  // deleted later. Detaching the proxy first keeps it and the table from following models that are
  // being destroyed.
  m_pProxy->setSourceModel(nullptr);
}

// The result points at a member of the window, so it is never null and must not be deleted.
CWorkingCopy* CMainWindow::CopyOf(ListId id) { return Spec(id).device ? &m_device : &m_pcfax; }

void CMainWindow::BuildActions() {
  auto make = [this](const QString& text, const QKeySequence& key, const char* name) {
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    // The action's name for screen readers is its text without the access key.
    a->setToolTip(QString(text).remove(QLatin1Char('&')));
    // Adding the action to the window makes its shortcut work there without relying on a menu or
    // toolbar that holds it.
    addAction(a);
    return a;
  };
  m_pRead = make(tr("&Read from Device"), QKeySequence(Qt::Key_F5), "readFromDevice");
  m_pWrite = make(tr("&Write to Device"), QKeySequence(Qt::CTRL | Qt::Key_S), "writeToDevice");
  m_pOpen = make(tr("&Open Address Book File..."), QKeySequence(Qt::CTRL | Qt::Key_O), "openAddressBookFile");
  m_pSave = make(tr("&Save Address Book File"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "saveAddressBookFile");
  m_pNew = make(tr("&New Entry"), QKeySequence(Qt::CTRL | Qt::Key_N), "newEntry");
  m_pDuplicate = make(tr("Dup&licate Entry"), QKeySequence(Qt::CTRL | Qt::Key_D), "duplicateEntry");
  m_pDelete = make(tr("&Delete Entry"), QKeySequence(Qt::Key_Delete), "deleteEntry");
  // Delete is a key of every text field: the action takes it only where the
  // entries are, in the table.
  m_pDelete->setShortcutContext(Qt::WidgetShortcut);
  m_pCopyOther = make(tr("&Copy to PC Fax Entries"), QKeySequence(), "copyToOtherFaxList");
  m_pUndo = make(tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), "undo");
  m_pRedo = make(tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redo");
  m_pFindAction = make(tr("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F), "find");
  m_pImport = make(tr("&Import..."), QKeySequence(Qt::CTRL | Qt::Key_I), "import");
  m_pExport = make(tr("&Export..."), QKeySequence(), "export");
  m_pBackUp = make(tr("&Back Up Device..."), QKeySequence(), "backUpDevice");
  m_pRestore = make(tr("Re&store..."), QKeySequence(), "restore");
  m_pPrint = make(tr("&Print Fax Speed Dials..."), QKeySequence(Qt::CTRL | Qt::Key_P), "printSpeedDials");
  m_pQuit = make(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), "quit");
  m_pAbout = make(tr("&About Roster Desk"), QKeySequence(), "about");
  m_pRead->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  m_pWrite->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  m_pOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  m_pSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  m_pNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  m_pDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  m_pUndo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  m_pRedo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));

  connect(m_pRead, &QAction::triggered, this, &CMainWindow::ReadFromDevice);
  connect(m_pWrite, &QAction::triggered, this, &CMainWindow::WriteToDevice);
  connect(m_pOpen, &QAction::triggered, this, &CMainWindow::OpenAddressBookFile);
  connect(m_pSave, &QAction::triggered, this, &CMainWindow::SaveAddressBookFile);
  connect(m_pNew, &QAction::triggered, this, &CMainWindow::NewEntry);
  connect(m_pDuplicate, &QAction::triggered, this, &CMainWindow::DuplicateEntries);
  connect(m_pDelete, &QAction::triggered, this, &CMainWindow::DeleteEntries);
  connect(m_pCopyOther, &QAction::triggered, this, &CMainWindow::CopyToOtherFaxList);
  // Undo and redo go to the group, which passes them to its active stack. ShowList sets that
  // stack, so they act on the working copy of the list on show and not on the latest change in
  // either copy.
  connect(m_pUndo, &QAction::triggered, m_pUndoGroup, &QUndoGroup::undo);
  connect(m_pRedo, &QAction::triggered, m_pUndoGroup, &QUndoGroup::redo);
  connect(m_pFindAction, &QAction::triggered, this, [this] {
    m_pFind->setFocus(Qt::ShortcutFocusReason);
    m_pFind->selectAll();
  });
  connect(m_pImport, &QAction::triggered, this, [this] { Import(IMPORT_SRC_CSV, QString()); });
  connect(m_pExport, &QAction::triggered, this, &CMainWindow::ExportEntries);
  connect(m_pBackUp, &QAction::triggered, this, &CMainWindow::BackUpToFile);
  connect(m_pRestore, &QAction::triggered, this, [this] { RestoreFromFile(QString()); });
  connect(m_pPrint, &QAction::triggered, this, &CMainWindow::PrintSpeedDials);
  // Quitting goes through close, so closeEvent can still ask about unsaved changes and call it
  // off.
  connect(m_pQuit, &QAction::triggered, this, &QWidget::close);
  connect(m_pAbout, &QAction::triggered, this, [this] {
    QMessageBox::about(this, tr("About Roster Desk"),
                       tr("<p><b>Roster Desk</b> %1</p><p>The address book editor of the Varno Quorin 2950MFP: the "
                          "device's fax speed dials and e-mail addresses, and the PC-fax address book.</p>")
                           .arg(QCoreApplication::applicationVersion()));
  });
}

void CMainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(m_pOpen);
  file->addAction(m_pSave);
  file->addSeparator();
  file->addAction(m_pImport);
  file->addAction(m_pExport);
  file->addSeparator();
  file->addAction(m_pPrint);
  file->addSeparator();
  file->addAction(m_pQuit);
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->addAction(m_pUndo);
  edit->addAction(m_pRedo);
  edit->addSeparator();
  edit->addAction(m_pNew);
  edit->addAction(m_pDuplicate);
  edit->addAction(m_pDelete);
  edit->addAction(m_pCopyOther);
  edit->addSeparator();
  edit->addAction(m_pFindAction);
  QMenu* device = menuBar()->addMenu(tr("&Device"));
  device->addAction(m_pRead);
  device->addAction(m_pWrite);
  device->addSeparator();
  device->addAction(m_pBackUp);
  device->addAction(m_pRestore);
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(m_pAbout);

  QToolBar* tools = addToolBar(tr("Tools"));
  // saveState and restoreState recognise a toolbar by its object name; changing the name would
  // lose its stored position.
  tools->setObjectName(QStringLiteral("toolBar"));
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tools->addAction(m_pRead);
  tools->addAction(m_pWrite);
  tools->addSeparator();
  tools->addAction(m_pOpen);
  tools->addAction(m_pSave);
  tools->addSeparator();
  tools->addAction(m_pNew);
  tools->addAction(m_pDelete);
  tools->addAction(m_pUndo);
  tools->addAction(m_pRedo);
  // Where the bar is too short for its buttons (longer texts in some
  // languages), the rest are behind a button that screen readers must
  // name too.
  if (auto* more = tools->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    // The button is looked up by the name Qt uses internally, so it may not be found, and the
    // window then does without these texts.
    more->setAccessibleName(tr("More tools"));
    more->setToolTip(tr("More tools"));
  }
}

void CMainWindow::BuildCentre() {
  auto* splitter = new QSplitter(this);
  splitter->setObjectName(QStringLiteral("splitter"));

  auto* left = new QWidget(splitter);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(6, 6, 0, 6);
  auto* listsLabel = new QLabel(tr("&Lists"), left);
  leftLayout->addWidget(listsLabel);
  m_pNav = new CListNav(left);
  listsLabel->setBuddy(m_pNav);
  leftLayout->addWidget(m_pNav);
  connect(m_pNav, &CListNav::ListChosen, this, &CMainWindow::ShowList);
  connect(m_pNav, &CListNav::EntriesDropped, this, &CMainWindow::OnEntriesDropped);

  auto* middle = new QWidget(splitter);
  auto* midLayout = new QVBoxLayout(middle);
  midLayout->setContentsMargins(6, 6, 6, 6);
  auto* findRow = new QHBoxLayout;
  auto* findLabel = new QLabel(tr("F&ind:"), middle);
  m_pFind = new QLineEdit(middle);
  m_pFind->setObjectName(QStringLiteral("findField"));
  m_pFind->setAccessibleName(tr("Find"));
  m_pFind->setPlaceholderText(tr("Names, numbers, addresses..."));
  m_pFind->setClearButtonEnabled(true);
  findLabel->setBuddy(m_pFind);
  findRow->addWidget(findLabel);
  findRow->addWidget(m_pFind, 1);
  midLayout->addLayout(findRow);
  m_pBanner = new QLabel(middle);
  m_pBanner->setObjectName(QStringLiteral("banner"));
  m_pBanner->setWordWrap(true);
  m_pBanner->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pBanner->setStyleSheet(
      QStringLiteral("QLabel { background: #fff4ce; border: 1px solid #e0c060; padding: 6px; color: #3a2e00; }"));
  m_pBanner->hide();
  midLayout->addWidget(m_pBanner);
  auto* tableLabel = new QLabel(tr("En&tries"), middle);
  midLayout->addWidget(tableLabel);
  m_pTable = new QTableView(middle);
  m_pTable->setObjectName(QStringLiteral("entries"));
  m_pTable->setAccessibleName(tr("Entries"));
  tableLabel->setBuddy(m_pTable);
  m_pProxy = new QSortFilterProxyModel(this);
  // Sorting compares the values behind the cells: as text "10" would come before "9", as numbers
  // it comes after.
  m_pProxy->setSortRole(CListModel::kSortRole);
  m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
  // Column -1 makes the filter look in all columns. With the display role it searches what the
  // table shows, so a group can be found by a member's name where its members are shown.
  m_pProxy->setFilterKeyColumn(-1);
  m_pProxy->setFilterRole(Qt::DisplayRole);
  m_pProxy->setDynamicSortFilter(true);
  m_pTable->setModel(m_pProxy);
  m_pTable->setSortingEnabled(true);
  m_pTable->sortByColumn(0, Qt::AscendingOrder);
  m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The table only gives entries away and never takes a drop. The navigation receives the drag.
  m_pTable->setDragEnabled(true);
  m_pTable->setDragDropMode(QAbstractItemView::DragOnly);
  m_pTable->setDefaultDropAction(Qt::CopyAction);
  m_pTable->setAlternatingRowColors(true);
  m_pTable->setWordWrap(false);
  m_pTable->verticalHeader()->hide();
  m_pTable->horizontalHeader()->setStretchLastSection(true);
  m_pTable->horizontalHeader()->setSectionsClickable(true);
  // Tab leaves the table instead of walking from cell to cell; the tab order set at the end of
  // this method needs that.
  m_pTable->setTabKeyNavigation(false);
  // Two filters are needed because keys arrive at the table itself, while painting happens on its
  // viewport.
  m_pTable->installEventFilter(this);
  m_pTable->viewport()->installEventFilter(this);
  // Its shortcut works only while a widget that holds the action has the focus, so the table must
  // hold it too or the Delete key would do nothing there.
  m_pTable->addAction(m_pDelete);
  midLayout->addWidget(m_pTable, 1);
  connect(m_pFind, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_pProxy->setFilterFixedString(text);
    // The new filter may hide the chosen entry or bring it back, so the choice is made again from
    // the remembered number.
    SelectNumber(m_current, -1);
  });

  auto* scroll = new QScrollArea(splitter);
  scroll->setObjectName(QStringLiteral("formArea"));
  // The form follows the width of the area and is scrolled when it is taller than the window.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  m_pForm = new CEntryForm(scroll);
  m_pForm->setObjectName(QStringLiteral("form"));
  scroll->setWidget(m_pForm);
  scroll->setMinimumWidth(320);

  splitter->addWidget(left);
  splitter->addWidget(middle);
  splitter->addWidget(scroll);
  // Stretch 0 lets the navigation keep its width when the window grows; the table and the form
  // take the extra space.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 3);
  splitter->setStretchFactor(2, 2);
  splitter->setSizes({210, 520, 360});
  setCentralWidget(splitter);

  m_pDeviceLabel = new QLabel(this);
  m_pDeviceLabel->setObjectName(QStringLiteral("deviceState"));
  m_pReadLabel = new QLabel(this);
  m_pReadLabel->setObjectName(QStringLiteral("readAt"));
  m_pFileLabel = new QLabel(this);
  m_pFileLabel->setObjectName(QStringLiteral("fileState"));
  // Passing messages, such as the status tips set in UpdateActions, cover the two labels on the
  // left, while the permanent one for the file stays visible.
  statusBar()->addWidget(m_pDeviceLabel, 1);
  statusBar()->addWidget(m_pReadLabel);
  statusBar()->addPermanentWidget(m_pFileLabel);

  // Escape in the form goes back to the entries (Enter there came in).
  new QShortcut(
      QKeySequence(Qt::Key_Escape), m_pForm, [this] { m_pTable->setFocus(Qt::ShortcutFocusReason); },
      Qt::WidgetWithChildrenShortcut);

  // Tab goes lists, find, table, form: the order a person reads the window.
  setTabOrder(m_pNav, m_pFind);
  setTabOrder(m_pFind, m_pTable);
  setTabOrder(m_pTable, m_pForm);
}

void CMainWindow::ShowList(ListId id) {
  m_current = id;
  // When the call did not come from the navigation, Select makes it emit ListChosen, which enters
  // ShowList again with the same id. This check ends that second run's recursion, because the
  // navigation is then already on the list.
  if (m_pNav->Current() != id) m_pNav->Select(id);
  CListModel* model = m_models[static_cast<size_t>(Index(id))].get();
  if (m_pProxy->sourceModel() != model) {
    m_pProxy->setSourceModel(model);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    FitColumns();
    // The proxy stays the table's model, so its selection model stays the same too when the source
    // changes. Without UniqueConnection each switch of lists would add another connection, and one
    // click would fill the form several times.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CMainWindow::OnSelectionChanged,
            Qt::UniqueConnection);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CMainWindow::OnSelectionChanged,
            Qt::UniqueConnection);
  }
  m_pUndoGroup->setActiveStack(CopyOf(id)->UndoStack());
  m_pCopyOther->setText(id == ListId::PcFax ? tr("&Copy to Fax Entries") : tr("&Copy to PC Fax Entries"));
  SelectNumber(id, -1);
  UpdateBanner();
  UpdateActions();
}

void CMainWindow::FitColumns() {
  const int columns = m_pProxy->columnCount();
  // The last column is left out because it stretches to fill the table. The others are held
  // between 80 and 260 pixels: contents of 40 give 80, 150 stay 150 and 400 give 260. A width set
  // by hand lasts until the next call, which comes with a change to the list on show or a switch
  // of lists.
  for (int c = 0; c + 1 < columns; ++c) {
    m_pTable->resizeColumnToContents(c);
    m_pTable->setColumnWidth(c, std::min(std::max(m_pTable->columnWidth(c), 80), 260));
  }
}

int CMainWindow::CurrentRow() const {
  const QModelIndex current = m_pTable->selectionModel() ? m_pTable->currentIndex() : QModelIndex();
  // The current row can be one that is not selected, for instance after the selection was cleared.
  // That counts as no entry chosen, so the form does not show an entry that is not marked in the
  // table.
  if (!current.isValid() || !m_pTable->selectionModel()->isRowSelected(current.row(), current.parent())) return -1;
  return m_pProxy->mapToSource(current).row();
}

QList<int> CMainWindow::SelectedRows() const {
  QList<int> rows;
  if (!m_pTable->selectionModel()) return rows;
  // These are rows of the model in ascending order, whatever the table's sorting: if the first two
  // table rows are records 5 and 2, the result is {2, 5}.
  for (const QModelIndex& i : m_pTable->selectionModel()->selectedRows()) rows.append(m_pProxy->mapToSource(i).row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Chooses the entry of `row` (-1: the one chosen before, by its number) and
// shows it in the form.
void CMainWindow::SelectNumber(ListId id, int row) {
  // The table holds only the current list, so a row of another list cannot be chosen in it.
  if (id != m_current) return;
  const ListSpec& spec = Spec(id);
  const RecordList& records = CopyOf(id)->Book().List(id);
  if (row < 0) {
    const int number = m_currentNumber[static_cast<size_t>(Index(id))];
    // A list without numbers has nothing to find an entry by, so its first record is taken. In a
    // numbered list the row stays negative when nothing is remembered or the number is gone.
    if (!spec.hasNumber) row = records.isEmpty() ? -1 : 0;
    else if (number >= 0) row = IndexOfNumber(records, spec, static_cast<uint16_t>(number));
  }
  QModelIndex at;
  // mapFromSource gives an invalid index for a record that the filter hides.
  if (row >= 0 && row < records.size()) at = m_pProxy->mapFromSource(m_pProxy->sourceModel()->index(row, 0));
  // The first row is chosen only if no entry of this list was ever chosen. When the remembered one
  // is hidden or deleted, nothing is selected: with number 7 remembered and filtered out, the form
  // does not jump to some other entry.
  if (!at.isValid() && m_pProxy->rowCount() > 0 && row < 0 && m_currentNumber[static_cast<size_t>(Index(id))] < 0) {
    at = m_pProxy->index(0, 0);
  }
  if (at.isValid()) {
    m_pTable->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pTable->scrollTo(at);
  } else {
    m_pTable->selectionModel()->clearSelection();
  }
  // Called directly as well, because a model reset clears the selection without a signal and
  // choosing nothing afterwards may send none either. The form would otherwise keep showing the
  // old record.
  OnSelectionChanged();
}

void CMainWindow::OnSelectionChanged() {
  const int row = CurrentRow();
  const ListId id = m_current;
  if (row >= 0) {
    const Record& r = CopyOf(id)->Book().List(id)[row];
    // With no row chosen the remembered number is left alone, so a later SelectNumber can return
    // to it, for example once the find field is emptied. For a list without numbers 0 merely marks
    // that something was chosen.
    m_currentNumber[static_cast<size_t>(Index(id))] = Spec(id).hasNumber ? NumberOf(r, Spec(id)) : 0;
  }
  m_pForm->Show(CopyOf(id), id, row);
  UpdateActions();
}

// isVisible also needs the window itself to be on the screen, so the result is empty before the
// window is shown, even if a text is set.
QString CMainWindow::BannerText() const { return m_pBanner->isVisible() ? m_pBanner->text() : QString(); }

void CMainWindow::UpdateBanner() {
  const ListSpec& spec = Spec(m_current);
  CWorkingCopy* copy = CopyOf(m_current);
  QString text;
  // A book that could not be read comes first, since its counts would say nothing about how full
  // the list is.
  if (spec.device && !m_device.IsLoaded()) {
    text = m_deviceProblem.isEmpty() ? tr("The device's address book has not been read yet.") : m_deviceProblem;
  } else if (!spec.device && !m_bPcFaxReadable) {
    text = m_pcfaxProblem;
  } else {
    const int held = static_cast<int>(copy->Book().List(m_current).size());
    const int can = copy->Capacities().Of(m_current);
    const QString name = QCoreApplication::translate("editor::Lists", spec.name);
    if (held > can) {
      text = tr("%1: %2 entries, but the list holds only %3. Delete %4 before writing.")
                 .arg(name)
                 .arg(held)
                 .arg(can)
                 .arg(held - can);
    } else if (held == can && can > 1) {
      // Lists with room for a single entry are left out here and below, as holding that one entry
      // is their normal state.
      text = tr("%1 is full (%2 of %3): delete an entry to make room for a new one.").arg(name).arg(held).arg(can);
    } else if (can > 1 && can - held <= std::max(1, can / 10)) {
      text = tr("%1 is nearly full: %2 of %3 used, room for %4 more.").arg(name).arg(held).arg(can).arg(can - held);
    }
  }
  m_pBanner->setText(text);
  m_pBanner->setVisible(!text.isEmpty());
  m_pBanner->setAccessibleName(text);
}

void CMainWindow::UpdateCounts() {
  for (int i = 0; i < kListCount; ++i) {
    const ListId id = ListAt(i);
    const ListSpec& spec = Spec(id);
    CWorkingCopy* copy = CopyOf(id);
    const bool loaded = spec.device ? m_device.IsLoaded() : m_bPcFaxReadable;
    if (!loaded) {
      m_pNav->SetCount(id, spec.device ? tr("not read") : tr("not readable"), false, QString());
      continue;
    }
    int held = static_cast<int>(copy->Book().List(id).size());
    // The device always answers with its one subject and body: an empty
    // text is none held.
    if (!spec.hasNumber && held == 1 && GetText(copy->Book().List(id)[0], spec.NameField()).isEmpty()) held = 0;
    const int can = copy->Capacities().Of(id);
    // The same limits as in UpdateBanner, to be changed together. A list of 200 warns from 180
    // entries (200 / 10 = 20 left), a list of 5 from 4, since 5 / 10 gives 0 and is raised to 1.
    const bool warn = held > can || (can > 1 && can - held <= std::max(1, can / 10));
    m_pNav->SetCount(id, tr("%1 of %2").arg(held).arg(can), warn,
                     warn ? tr("%1 of %2 used").arg(held).arg(can) : QString());
  }
}

void CMainWindow::UpdateActions() {
  const ListSpec& spec = Spec(m_current);
  CWorkingCopy* copy = CopyOf(m_current);
  // While a job is running, editing and transfers are barred, so the working copies do not change
  // under it. Otherwise a list can be edited once the book it belongs to has been read.
  const bool editable = !m_bBusy && (spec.device ? m_device.IsLoaded() : m_bPcFaxReadable);
  const int held = static_cast<int>(copy->Book().List(m_current).size());
  const int rows = static_cast<int>(SelectedRows().size());
  m_pNew->setEnabled(editable && held < copy->Capacities().Of(m_current));
  m_pDuplicate->setEnabled(editable && spec.hasNumber && rows > 0);
  m_pDelete->setEnabled(editable && rows > 0);
  const bool fax = m_current == ListId::Fax || m_current == ListId::PcFax;
  // The copy reads from one working copy and adds to the other, so both books must be there,
  // whichever fax list is on show.
  m_pCopyOther->setEnabled(!m_bBusy && fax && rows > 0 && m_device.IsLoaded() && m_bPcFaxReadable);
  m_pUndo->setEnabled(!m_bBusy && m_pUndoGroup->canUndo());
  m_pRedo->setEnabled(!m_bBusy && m_pUndoGroup->canRedo());
  m_pUndo->setStatusTip(m_pUndoGroup->undoText());
  m_pRedo->setStatusTip(m_pUndoGroup->redoText());
  // Reading is barred only when there is no driver; in the unknown and not-ready states it can
  // still be tried.
  m_pRead->setEnabled(!m_bBusy && m_status.state != DeviceState::NoDriver);
  m_pWrite->setEnabled(!m_bBusy && m_device.IsLoaded() && m_device.IsModified());
  m_pSave->setEnabled(!m_bBusy && m_bPcFaxReadable);
  m_pOpen->setEnabled(!m_bBusy);
  m_pImport->setEnabled(!m_bBusy && (m_device.IsLoaded() || m_bPcFaxReadable));
  m_pExport->setEnabled(!m_bBusy && CBookFiles::CanExport(m_current) &&
                        (spec.device ? m_device.IsLoaded() : m_bPcFaxReadable));
  m_pBackUp->setEnabled(!m_bBusy && m_device.IsLoaded());
  m_pPrint->setEnabled(!m_bBusy && m_device.IsLoaded());
  m_pRestore->setEnabled(!m_bBusy && m_device.IsLoaded());
}

void CMainWindow::UpdateTitle() {
  const QString file = QFileInfo(m_pcfaxPath).fileName();
  // The desktop adds the program's name.
  setWindowTitle(tr("%1[*]").arg(file));
  setWindowModified(m_device.IsModified() || m_pcfax.IsModified());
  UpdateActions();
}

QString CMainWindow::DeviceStateText() const { return m_pDeviceLabel->text(); }

void CMainWindow::UpdateStatus() {
  QString state;
  switch (m_status.state) {
    case DeviceState::Unknown: state = tr("Device: looking..."); break;
    case DeviceState::NoDriver: state = tr("Device: no driver installed"); break;
    case DeviceState::NotReady: state = tr("Device: %1").arg(CDeviceLink::Describe(m_status.result)); break;
    case DeviceState::Ready: state = tr("Device: ready"); break;
  }
  // Added to whatever state the device is in, since unwritten changes matter just as much while it
  // cannot be reached.
  if (m_device.IsModified()) state += tr(" - changes not written");
  m_pDeviceLabel->setText(state);
  m_pDeviceLabel->setAccessibleName(state);
  m_pReadLabel->setText(
      m_device.IsLoaded() ? tr("Read %1").arg(QLocale().toString(m_device.ReadAt(), QLocale::ShortFormat)) : QString());
  QString file = tr("PC fax: %1").arg(QDir::toNativeSeparators(m_pcfaxPath));
  if (m_pcfax.IsModified()) file += tr(" (not saved)");
  m_pFileLabel->setText(file);
}

void CMainWindow::closeEvent(QCloseEvent* event) {
  // Closing is refused outright while a job is running, without a question.
  if (m_bBusy) {
    event->ignore();
    return;
  }
  // The device's changes are asked about first, and a refusal there skips the second question.
  // Only the PC-fax question is given a way to save. Window size and layout are stored once both
  // have let the window go.
  if (!LeaveUnsaved(&m_device, tr("The device's address book has changes that are not written to the device."),
                    tr("&Quit without Writing")) ||
      !LeaveUnsaved(&m_pcfax, tr("The PC-fax address book has changes that are not saved."), tr("&Quit without Saving"),
                    [this] { return SaveAddressBookFile(); })) {
    event->ignore();
    return;
  }
  CEditorSettings().SetWindow(saveGeometry(), saveState());
  event->accept();
}

bool CMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pTable->viewport() && event->type() == QEvent::Paint && !m_bPainted && m_device.IsLoaded() &&
      qEnvironmentVariableIsSet("ROSTER_DESK_FIRST_PAINT_MARK")) {
    // Start-up is measured up to the first frame on the screen that shows
    // the device's book (the benchmark sets the mark and reads it from the
    // output).
    m_bPainted = true;
    // m_bPainted makes this happen once. The paint event is not consumed and still reaches the
    // viewport below.
    trellis::AnnounceFrameOnScreen(this);
  }
  if (watched == m_pTable && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      // Enter edits: the form's first field takes the keys.
      if (QWidget* first = m_pForm->FirstEditor()) {
        first->setFocus(Qt::OtherFocusReason);
        // Returning true keeps the table from acting on the key as well. When the form offers no
        // editor, the key goes on to the table as usual.
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Entering checks only that there are URLs; whether they are local files is sorted out at the
  // drop.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  }
  // URLs that are not local files are passed over, and a drop with nothing else in it opens
  // nothing.
  if (!paths.isEmpty()) {
    event->acceptProposedAction();
    OpenFiles(paths);
  }
}

}  // namespace editor
