/*
 * Opens and drives one help window at a time. HtmlHelp keeps that window in a guarded static
 * pointer, reuses it for the same help file, and replaces it when another file is asked for. It
 * gives up with a message when the file cannot be registered. Each HelpWindow registers the file
 * into a fresh collection in a temporary directory and shows the engine's contents tree and
 * keyword index in tabs beside a browser that loads qthelp pages from the engine. Each page shown
 * is then marked in the contents.
 */
#include "platform/help/HelpViewer.h"

#include "platform/ask/MsgBox.h"
#include "platform/window/AreaFocusFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
QString &appHelpFile()
{
    // These function-local statics come into being on first use, whatever order static
    // initialisation runs in.
    static QString file;
    return file;
}

QPointer<HelpWindow> &current()
{
    // QPointer turns null by itself once the window is destroyed, for example when it closes with
    // WA_DeleteOnClose.
    static QPointer<HelpWindow> window;
    return window;
}

// Pages, pictures and style sheets come out of the help file.
class HelpPage : public QTextBrowser
{
public:
    HelpPage(QHelpEngine *engine, QWidget *parent) : QTextBrowser(parent), engine(engine) {}

    QVariant loadResource(int type, const QUrl &name) override
    {
        // Pages, images and style sheets inside the help use the qthelp scheme and come from the
        // registered file through the engine; other addresses go to the browser's own loader.
        if (name.scheme() == QLatin1String("qthelp"))
            return engine->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine *engine;
};

void closeAll()
{
    // Clearing the pointer first makes CurrentHelpWindow null at once, although the widget is
    // deleted only later, from the event loop.
    if (HelpWindow *window = current().data()) {
        current() = nullptr;
        window->hide();
        window->deleteLater();
    }
}
} // namespace

void SetAppHelpFile(const QString &path) { appHelpFile() = path; }
QString AppHelpFile() { return appHelpFile(); }

HelpWindow *CurrentHelpWindow() { return current().data(); }

HelpWindow *HtmlHelp(QWidget *owner, const QString &helpFile, int command, int data)
{
    if (command == HelpCommand::CloseAll) {
        closeAll();
        return nullptr;
    }
    // Any other command changes nothing and returns whatever window is open, possibly null.
    if (command != HelpCommand::DisplayToc && command != HelpCommand::DisplayIndex &&
        command != HelpCommand::HelpContext)
        return CurrentHelpWindow();

    HelpWindow *window = current().data();
    // A window on another help file is closed and a new one is built, so one window never shows
    // two files.
    if (window && window->HelpFile() != helpFile) {
        closeAll();
        window = nullptr;
    }
    if (!window) {
        window = new HelpWindow(helpFile, owner);
        if (!window->IsValid()) {
            // An empty viewer would say nothing of what is wrong.
            delete window;
            MsgBox(QStringLiteral("The help file %1 is missing or damaged, so help cannot be shown.")
                       .arg(QDir::toNativeSeparators(QFileInfo(helpFile).absoluteFilePath())),
                   MsgBoxStyle::Exclamation, QStringLiteral("Help"));
            return nullptr;
        }
        current() = window;
    } else if (window->parentWidget() != owner) {
        window->setParent(owner, Qt::Window);
    }

    switch (command) {
    case HelpCommand::DisplayToc:
        window->ShowContents();
        break;
    case HelpCommand::DisplayIndex:
        window->ShowIndex();
        break;
    // Only HelpContext reaches this branch, since the check above lets just three commands
    // through; data is its context number.
    default:
        window->ShowContext(data);
        break;
    }
    // Shown, raised and activated on every command, so a window buried behind others comes
    // forward.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow(const QString &helpFile, QWidget *owner)
    : QWidget(owner, Qt::Window), helpFile(helpFile), collectionDir(std::make_unique<QTemporaryDir>())
{
    // After a close the QPointer reads null, and the destructor's check leaves a newer window in
    // place.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Norvanta Help"));
    resize(820, 560);

    // The help file itself stays untouched: the engine keeps its register of
    // files in a collection of its own, made for this window.
    engine = new QHelpEngine(collectionDir->filePath(QStringLiteral("help.qhc")), this);
    engine->setReadOnly(false);
    // The chain stops at the first failure: a temporary directory that could not be made, an
    // unreadable file, failed engine set-up or failed registration. The widgets below are built
    // either way.
    valid = collectionDir->isValid() && QFileInfo(helpFile).isReadable() && engine->setupData() &&
            engine->registerDocumentation(helpFile);

    tabs = new QTabWidget;
    contents = new QTreeView;
    contents->setHeaderHidden(true);
    contents->setModel(engine->contentModel());
    tabs->addTab(contents, QStringLiteral("Contents"));

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(new QLabel(QStringLiteral("Type in the keyword to find:")));
    indexFilter = new QLineEdit;
    indexLayout->addWidget(indexFilter);
    index = new QListView;
    index->setModel(engine->indexModel());
    index->setEditTriggers(QAbstractItemView::NoEditTriggers);
    indexLayout->addWidget(index);
    tabs->addTab(indexPage, QStringLiteral("Index"));

    // The page gets the engine so that its resources come from the help file.
    page = new HelpPage(engine, this);
    page->setOpenLinks(true);

    // Tab shows where it stands in each part as in every other window.
    for (QAbstractScrollArea *part : std::initializer_list<QAbstractScrollArea *>{contents, index, page})
        ShowAreaFocus(*part);

    // The window never gets so small that the page cannot be read: it
    // keeps room for lines of some forty-five letters, so a heading breaks
    // between its words, and for sixteen lines. Neither part folds away.
    const QFontMetrics text(page->font());
    // Example: with an average letter width of 7 pixels and a line spacing of 16, the page keeps
    // at least 315 by 256 pixels.
    page->setMinimumSize(45 * text.averageCharWidth(), 16 * text.lineSpacing());
    auto *splitter = new QSplitter;
    splitter->addWidget(tabs);
    splitter->addWidget(page);
    splitter->setChildrenCollapsible(false);
    // The page takes three parts of any extra width to the tabs' one; the starting split fills the
    // 820-pixel width.
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({240, 580});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // The keyboard follows the tab in front: the contents' list or the
    // index's keyword box.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) { tab == 0 ? ShowContents() : ShowIndex(); });
    // Esc closes it, as it closes every other window.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    connect(contents, &QTreeView::activated, this, [this](const QModelIndex &i) {
        if (QHelpContentItem *item = engine->contentModel()->contentItemAt(i))
            ShowPage(item->url());
    });
    // A single click does what activation does, so one click opens a topic.
    connect(contents, &QTreeView::clicked, contents, &QTreeView::activated);
    connect(indexFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        // filter returns the best match for the typed text, which becomes current; an invalid
        // match leaves the selection as it was.
        const QModelIndex found = engine->indexModel()->filter(text);
        if (found.isValid())
            index->setCurrentIndex(found);
    });
    connect(indexFilter, &QLineEdit::returnPressed, this, [this] {
        // Enter opens the first page of the keyword selected in the list.
        if (index->currentIndex().isValid())
            ShowKeyword(index->currentIndex().data().toString());
    });
    connect(index, &QListView::activated, this,
            [this](const QModelIndex &i) { ShowKeyword(i.data().toString()); });
    connect(index, &QListView::clicked, index, &QListView::activated);
    // The contents arrive after the window opens: then the page on show gets
    // its line marked, or the first page comes up.
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        // With no page shown yet, the first top-level contents entry is opened.
        if (page->source().isEmpty()) {
            if (QHelpContentItem *item = engine->contentModel()->contentItemAt(engine->contentModel()->index(0, 0)))
                ShowPage(item->url());
        } else {
            MarkInContents(page->source());
        }
    });
}

HelpWindow::~HelpWindow()
{
    // Clears the shared pointer only while it still names this window, so a replacement set
    // meanwhile is kept.
    if (current() == this)
        current() = nullptr;
}

void HelpWindow::ShowContents()
{
    tabs->setCurrentIndex(0);
    contents->setFocus();
}

void HelpWindow::ShowIndex()
{
    tabs->setCurrentIndex(1);
    indexFilter->setFocus();
}

void HelpWindow::ShowContext(int helpContext)
{
    // The context number is looked up as its text, so 1040 becomes "1040"; the first matching
    // document wins.
    const QList<QHelpLink> links = engine->documentsForIdentifier(QString::number(helpContext));
    if (links.isEmpty()) {
        ShowContents();
        return;
    }
    ShowPage(links.first().url);
    // The tab in front has the keyboard.
    tabs->currentIndex() == 0 ? ShowContents() : ShowIndex();
}

void HelpWindow::ShowKeyword(const QString &keyword)
{
    const QList<QHelpLink> links = engine->documentsForKeyword(keyword);
    // A keyword with no documents leaves the page unchanged.
    if (!links.isEmpty())
        ShowPage(links.first().url);
}

void HelpWindow::ShowPage(const QUrl &url)
{
    page->setSource(url);
    MarkInContents(url);
}

void HelpWindow::MarkInContents(const QUrl &url)
{
    QHelpContentModel *model = engine->contentModel();
    // The fragment is dropped so that a link to an anchor still marks its page. Only top-level
    // rows are searched, and a page found nowhere leaves the mark as it was.
    const QUrl wanted = url.adjusted(QUrl::RemoveFragment);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex i = model->index(row, 0);
        if (QHelpContentItem *item = model->contentItemAt(i); item && item->url() == wanted) {
            contents->setCurrentIndex(i);
            return;
        }
    }
}

QUrl HelpWindow::CurrentPage() const { return page->source(); }
int HelpWindow::CurrentTab() const { return tabs->currentIndex(); }
QString HelpWindow::MarkedTitle() const { return contents->currentIndex().data().toString(); }

QStringList HelpWindow::ContentTitles() const
{
    QStringList titles;
    QHelpContentModel *model = engine->contentModel();
    // Depth first, as the contents list them.
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex i = model->index(row, 0, parent);
            titles << i.data().toString();
            walk(i);
        }
    };
    walk(QModelIndex());
    return titles;
}

// Returns the strings the index model holds right now.
QStringList HelpWindow::IndexKeywords() const { return engine->indexModel()->stringList(); }
