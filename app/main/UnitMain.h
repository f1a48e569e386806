#pragma once
// The main window. Its members are split by topic over several files:
//   UnitMain.cpp          life cycle (construction, creation, first show, activation,
//                         closing), status bar, the simple command handlers
//   UnitMain_Layout.cpp   the controls, menus, tool bars and their texts
//   UnitMain_Settings.cpp loading and storing the settings, destination folder and
//                         the recent-folder list
//   UnitMain_<topic>.cpp  one file a topic (scan, preview, page list, presets, ...)
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scanning/ScanArea.h"
#include "core/scanning/ScanSetup.h"
#include "cloud/ui/SharingHost.h"
#include "recognition/window/RecognitionHost.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSlider;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QWidget;
class SpinEdit64;
class QGraphicsView;
class QPrinter;
namespace quillow {
class ScanDevice;
struct Thumbnail;
}
namespace scankit {
struct KitImage;
}
class QGraphicsScene;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class TVXGraphicRuler;
class TSelectionFrameLayer;

class ShareCommands;

class Tfrm_Main : public QMainWindow, public RecognitionHost, public SharingHost {
    Q_OBJECT
public:
    explicit Tfrm_Main(QWidget* parent = nullptr);
    ~Tfrm_Main() override;

signals:
    // The first show's work is done: the window can take a later start's request.
    void Ready();

public:
    // --- shared routines ---
    // The only writer of status panel 0: green text, or red when isError.
    void SetStatusText(const QString& text, bool isError);

    // --- life cycle ---
    void FormCreate(const QStringList& arguments);
    void FormShow();
    void FormActivate();
    void FormClose();

    // --- settings (UnitMain_Settings.cpp) ---
    void LoadSettings();
    // The stored size, position and state; before the first show.
    void RestoreWindowPlacement();
    void SaveSettings();
    // Names the copy kept of a settings file that could not be read whole; once per copy.
    void TellAboutDamagedSettings();
    void Action_FolderSelectAccept();
    void edt_DestinationRightButtonClick();
    void edt_DestinationClick();
    void RecentFolderChosen(QAction* item);
    QStringList RecentFolders() const;

    // --- simple command handlers ---
    void Action_PreferencesExecute();
    void Action_AboutExecute();
    void ActionOCRExecute();
    void Action_WWWExecute();
    void Action_HelpExecute();
    void Action_DropDownExecute();
    void Action_PrintSetupExecute();

    // --- what the recognition window takes (UnitMain_Recognition.cpp) ---
    std::vector<RecognitionPage> RecognitionPages() const override;
    void SetPreparedPage(QListWidgetItem& row, const QString& image, const QString& sizeHint) const override;
    QString DestinationFolder() const override;
    Tfrm_Progress& BatchProgress() const override;

    // --- handlers of the topics in UnitMain_<topic>.cpp ---
    void Scan1Click();
    // Warns and gives false when the file-name template is not valid.
    bool CheckFileNameTemplate();
    void ToolButtonScanClick();
    void ToolButtonPreviewClick();
    void Copy1Click();
    void OpenSourceAndReadCapabilities();
    void cmb_SourcesChange();
    void cmb_ModeChange();
    void cmb_SizeSelect();
    void SetUnits(int units);
    // Fits the bitmap into the view; with setSelection the scan area becomes
    // (x, y, x + width, y + height), or the whole bitmap when all four are 0.
    void FitPreview(bool setSelection, int x = 0, int y = 0, int width = 0, int height = 0);
    void UpdateRulers(int dpi);
    void LoadPreviewBitmap(const QString& file);

    // --- output format and file-name template (UnitMain_Format.cpp) ---
    void cmb_FormatEnter();
    // sender: the format box for a user's choice, a preset's command, or
    // null for the program's own (which never asks the OCR advice).
    void cmb_FormatChange(QObject* sender);
    void SpeedButton1Click();
    void edt_FNTemplateChange();
    int FormatIndexOnEnter = 0;  // the format box's index when it last got the focus

    // --- presets (UnitMain_Presets.cpp) ---
    void BuildPresetsMenu();
    void Action_SaveAsPresetExecute();
    void Action_ManagePresetsExecute();
    // Applies the preset the command stands for.
    void Action_PresetsExecute(QAction* sender);
    // The preset commands of the last build, in menu order.
    QList<QAction*> ActionList1;

    // --- update check (UnitMain_Update.cpp) ---
    void StartUpdater();
    // Runs on this thread with the feed the background check downloaded.
    void UpdateCheckDone(const QByteArray& feed);
    void PromptNewVersion();

    // --- scanner source and capabilities (UnitMain_Source.cpp) ---
    void ProbeCapabilitySupport();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void edt_BrightnessValueChange();
    void edt_ContrastValueChange();
    void edt_ThresholdValueChange();
    quillow::SourceSupport Support;  // what the chosen source was found to support

    // --- preview scan and scan area (UnitMain_Preview.cpp) ---
    void SetFullPageRegion();
    void cb_SizeClick();
    void sbtn_OrientationClick();
    int PaperSizeCode() const;
    // A scan, preview or copy is running; none of them may start another.
    bool ScannerBusy = false;
    // The user has asked the running scanner to stop.
    bool ScanCancelled = false;
    // The window was asked to close during a scanner run: the run has been
    // stopped, and the window closes as soon as it has ended.
    bool CloseAfterScannerRun = false;
    // Marks the run as ended and carries out a close asked meanwhile.
    void EndScannerRun();

    // --- preview pane (UnitMain_PreviewPane.cpp) ---
    // The scan area frame's resizing handler; program changes pass drag state
    // None with Shift held.
    void ClampSelection(QObject* sender, const quillow::ScanRect& oldLocation,
                        quillow::ScanRect& newLocation, quillow::DragState dragState,
                        Qt::KeyboardModifiers shift);
    // The scan area in preview-bitmap pixels, and setting it on both layers.
    quillow::ScanRect ScanArea() const;
    void SetScanArea(const quillow::ScanRect& area);
    void SetPreviewBitmap(const QImage& bitmap);
    QImage PreviewBitmap() const;
    double PreviewScale() const;
    void Action_ZoomInExecute();
    void Action_ZoomOutExecute();
    void I32_PreviewMouseMove(const QPoint& position);
    void I32_PreviewScroll();
    void I32_PreviewResize();
    void JvSplitter1Moved();
    QGraphicsScene* PreviewScene = nullptr;
    QGraphicsPixmapItem* PreviewPixmap = nullptr;
    QGraphicsRectItem* ScanAreaLayer = nullptr;
    TSelectionFrameLayer* SelectionFrameLayer = nullptr;

    // --- output naming and saving (UnitMain_Naming.cpp) ---
    // Final file of the next page ("" to skip it, "-1" when cancelled or the
    // name is refused), or with working a free working-copy path ("" when refused).
    QString MakeOutputFileName(bool working);
    bool IsFileNameTemplateValid() const;
    // Writes the page's working copy and final file; the final file's size
    // in kilobytes, or -1 after reporting a page that could not be written.
    double SaveScannedPage(const QString& finalPath, const QString& workingPath, scankit::KitImage* page);
    void ApplyTiffCompression();

    // --- page list (UnitMain_PageList.cpp) ---
    // The thumbnail is made from the page before (MakeThumbnail), the same
    // pixels as its working copy.
    void NewImageItem(const QString& workingPath, const QString& caption, const QString& finalPath,
                      double kilobytes, const quillow::Thumbnail& thumbnail);
    // Removes the items whose final file is `finalPath` (written over by a new page).
    void RemovePagesWrittenOver(const QString& finalPath, const QString& workingPath);
    void RefreshImageItem(const QString& workingPath, const QString& caption, int position);
    void Action_PreviewExecute();
    void Action_RenameExecute();
    void Action_DeleteExecute();
    void Action_SelectAllExecute();
    void lv_ImagesEditing();
    void lv_ImagesEditEnded();
    // The caption editor closed with `text` for the item at `position`.
    void lv_ImagesEdited(int position, const QString& text);
    void lv_ImagesSelectItem();
    void lv_ImagesChange();
    // The page count and each page's hint, in the interface language.
    void ShowPageCount();
    void SetPageTexts(QListWidgetItem* item, const QString& workingPath, const QSize& pageSize);
    void ShowPageHint(QListWidgetItem* item);

    // --- multi-page merges (UnitMain_Multipage.cpp) ---
    void Action_TiffExecute();
    void Action_PDFExecute();
    void edt_FNTemplateMouseEnter();
    void edt_FNTemplateMouseLeave();
    // The TIFF save dialog's "Remove originals" box as the user left it.
    bool RemoveOriginals = false;

    // --- drag and drop and the page menu (UnitMain_DragDrop.cpp) ---
    void ConnectDragDrop();
    // Exchanges the contents of the items at two list positions (not their
    // selection or focus; thumbnails stay where they are in il_Files).
    void SwapImageItems(int first, int second);
    // The focused page dropped on the list at `point` (viewport coordinates):
    // it moves to the place of the page there and becomes the only selected one.
    void lv_ImagesDragDrop(const QPoint& point);
    // Starts dragging the selected pages: dropped on the list they are
    // reordered, dropped on other programs those receive copies of their final files.
    void lv_ImagesStartDrag();
    // The final files of the selected pages, in list order: what a drag carries.
    QStringList DraggedFiles() const;
    // Files dropped from other programs go to the import.
    void AcceptDroppedFiles(const QStringList& files);
    // The page menu of the selected page: open its final file or folder,
    // copy its path, and the page commands.
    void lv_ImagesContextPopup(const QPoint& point);
    // Takes the dropped files; unset, ImportImageFiles.
    std::function<void(const QStringList&)> DroppedFilesImporter;

    // --- sharing (UnitMain_Share.cpp): the commands, and what they take from this window ---
    ShareCommands* shareCommands = nullptr;
    std::vector<std::string> PagesToShare() const override;
    void ShowShareState(const QString& state, bool cancellable, bool progressShown) override;
    void ShowShareProgress(int permille) override;
    void OpenInBrowser(const QUrl& address) override;
    QWidget& SharingOwner() override;
    QLabel* lb_ShareState = nullptr;
    QPushButton* btn_ShareCancel = nullptr;

    // --- rotate and deskew (UnitMain_PageEdits.cpp) ---
    void Action_RotateLeftExecute();
    void Action_RotateRightExecute();
    void Action_DeskewExecute();

    // --- importing image files (UnitMain_Import.cpp) ---
    void ImportImageFiles(const QStringList& files);
    void Action_AddFileExecute();

    // --- scan loop and copy to printer (UnitMain_Scan.cpp, UnitMain_Copy.cpp) ---
    void ScanPages();
    void CopyToPrinter();
    void ReadPrinterMetrics();
    void PrintBitmapFile(const QString& path, int width, int height);
    // The source, settings and scan area as a scan or copy starting now sends them.
    quillow::ScanChoices CurrentScanChoices() const;
    bool FeederScan = false;
    // Printable area of the copy printer in device pixels.
    int PrinterWidth = 0;
    int PrinterHeight = 0;
    // The printer of one copy job; unset, the chosen printer at its own resolution.
    std::function<std::unique_ptr<QPrinter>()> MakeCopyPrinter;
    // The scanner scans and copies are set up through; null, the kit itself.
    quillow::ScanDevice* ScanDeviceOverride = nullptr;

    // --- fields shared by several topics ---
    QString StatusText;
    bool StatusIsError = false;
    bool FirstRun = false;
    int PreviewDpi = 100;
    double PreviewResolution = 100.0;
    int FileExistsChoice = 0;
    int Units = 1;  // 1 inch, 2 millimetre
    bool SkipBlank = false;
    bool UseSelExt = false;
    bool ShowUI = false;
    bool ShowIndicators = false;
    bool SuppressErrors = true;
    bool FeederLoaded = false;
    bool AutoCrop = true;
    bool OverrideResetPaper = true;
    int JPEGCompression = 75;
    int TIFFCompression = 2;
    QString FileNameTemplate = QStringLiteral("Quillow_<D>_<###>");
    int PrinterIndex = -1;  // in the platform's printer list; -1 the default printer
    // The sample pages of the "demo" switch, beside the program.
    QString DemoFolder;
    // The page list's thumbnails; appended, never removed (ImageIndexOf).
    QList<QPixmap> il_Files;

    // --- controls (objectName = member name) ---
    QMenuBar* ActionMainMenuBar1 = nullptr;
    QMenu* mnu_File = nullptr;
    QMenu* mnu_Presets = nullptr;
    QMenu* mnu_Settings = nullptr;
    QMenu* mnu_Help = nullptr;

    QSplitter* JvSplitter1 = nullptr;
    QWidget* pnl_Left = nullptr;
    QGroupBox* gb_Source = nullptr;
    QComboBox* cmb_Sources = nullptr;
    QCheckBox* cb_ADF = nullptr;
    QCheckBox* cb_Duplex = nullptr;
    QGroupBox* gb_Params = nullptr;
    QLabel* lbl_Mode = nullptr;
    QComboBox* cmb_Mode = nullptr;
    QLabel* lbl_Resolution = nullptr;
    QComboBox* cmb_Resolution = nullptr;
    QCheckBox* cb_Size = nullptr;
    QComboBox* cmb_Size = nullptr;
    QToolButton* sbtn_Orientation = nullptr;
    QLabel* Label11 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLineEdit* edt_BrightnessValue = nullptr;
    QLabel* Label12 = nullptr;
    QSlider* TrackBar2 = nullptr;
    QLineEdit* edt_ContrastValue = nullptr;
    QLabel* Label13 = nullptr;
    QSlider* TrackBar3 = nullptr;
    QLineEdit* edt_ThresholdValue = nullptr;
    QGroupBox* gb_File = nullptr;
    QLabel* lbl_Template = nullptr;
    QLineEdit* edt_FNTemplate = nullptr;
    QLabel* lbl_Sequence = nullptr;
    SpinEdit64* JvSpinEdit1 = nullptr;
    QLabel* lbl_Format = nullptr;
    QComboBox* cmb_Format = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* lbl_Destination = nullptr;
    QLineEdit* edt_Destination = nullptr;
    QAction* edt_DestinationButton = nullptr;
    QMenu* JvPopupMenu1 = nullptr;
    QWidget* Panello = nullptr;
    QToolBar* ToolBar_Main = nullptr;
    QToolButton* ToolButtonPreview = nullptr;
    QToolButton* ToolButtonScan = nullptr;
    QMenu* pm_Scan = nullptr;

    QWidget* pnl_Preview = nullptr;
    QToolBar* tb_Preview = nullptr;
    QWidget* pnl_PreviewContainer = nullptr;
    TVXGraphicRuler* VXGraphicRuler1 = nullptr;
    TVXGraphicRuler* VXGraphicRuler2 = nullptr;
    QGraphicsView* I32_Preview = nullptr;

    QWidget* pnl_Right = nullptr;
    QToolBar* ActionToolBar1 = nullptr;
    QToolBar* ActionToolBar2 = nullptr;
    QToolButton* DropDownButton = nullptr;
    QListWidget* lv_Images = nullptr;

    QStatusBar* sb_Main = nullptr;
    QLabel* sb_Panel0 = nullptr;
    QProgressBar* pb_ScanProgress = nullptr;
    QLabel* sb_Panel2 = nullptr;
    QLabel* sb_Panel3 = nullptr;

    QPushButton* BitBtn1 = nullptr;

    // --- commands ---
    QAction* Action_ScanPreview = nullptr;
    QAction* Action_FolderSelect = nullptr;
    QAction* Action_Scan = nullptr;
    QAction* Scan1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Action_ScanPrint = nullptr;
    QAction* Action_PrintSetup = nullptr;
    QAction* Action_FileExit = nullptr;
    QAction* Action_SaveAsPreset = nullptr;
    QAction* Action_ManagePresets = nullptr;
    QAction* Action_Preferences = nullptr;
    QAction* Action_Help = nullptr;
    QAction* Action_WWW = nullptr;
    QAction* Action_About = nullptr;
    QAction* Action_AddFile = nullptr;
    QAction* Action_Preview = nullptr;
    QAction* Action_Rename = nullptr;
    QAction* Action_Delete = nullptr;
    QAction* Action_SelectAll = nullptr;
    QAction* Action_RotateLeft = nullptr;
    QAction* Action_RotateRight = nullptr;
    QAction* Action_Deskew = nullptr;
    QAction* Action_GD = nullptr;
    QAction* Action_DB = nullptr;
    QAction* Action_TW = nullptr;
    QAction* Action_FB = nullptr;
    QAction* Action_ZoomIn = nullptr;
    QAction* Action_ZoomOut = nullptr;
    QAction* ActionOCR = nullptr;
    QAction* Action_DropDown = nullptr;
    QAction* Action_PDF = nullptr;
    QAction* Action_Tiff = nullptr;

    // The action the "Save to multipage" drop-down button carries now.
    QAction* DropDownAction() const;
    void SetDropDownAction(QAction* action);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page loop of a scan, and one acquired page written and listed;
    // false when the page could not be saved.
    void AcquirePages();
    bool AddScannedPage(scankit::KitImage* image, const QString& finalPath, const QString& workingPath);
    void CreateControls();
    void CreateActions();
    void SetCommandIcons();
    void CreateMenus();
    void CreateStatusBar();
    // The orientation button's picture and hint for its state.
    void ShowOrientation(bool landscape);
    QWidget* CreateLeftPanel();
    QWidget* CreatePreviewPanel();
    QWidget* CreateRightPanel();
    void ConnectHandlers();
    void ConnectPageList();
    void ConnectMultipage();
    void ConnectPageEdits();
    void ConnectImport();
    void ConnectSharing();
    // Rewrites the selected pages one by one with `edit` (working copy, final
    // path; an empty result or the failure's message) and refreshes them.
    void EditSelectedPages(const QString& label,
                           const std::function<QString(const QString&, const QString&)>& edit);
    // The typed destination exists (made when missing and the user agrees)
    // and takes new files; each refusal has been shown.
    bool DestinationReady();
    void ShowImportProblems(const QStringList& problems);
    void RetranslateUi();
    void SetUpKitLog();
    void FillSourceList();
    void AskForDriver();
    void RunDemo();
    void CloseScannerSource();
    void ShutdownScannerKit();
    // The kit tells this window when the scanner stalls or the user stops
    // it; and no longer.
    void ListenToScannerKit();
    void ForgetKitNotices();
    // Stops the scanner run for a close of the window.
    void StopScannerRunForClose();
    // The scanner has sent nothing for a while (true), or sends again (false).
    void ScannerStalled(bool stalled);
    // The user has asked the scanner to stop; it may take its time.
    void ScannerCancelling();
    QString statusBeforeStall_;
    bool statusBeforeStallIsError_ = false;
    void ConnectSourceHandlers();
    void ConnectPreviewHandlers();
    void ConnectPresetHandlers();
    void ConnectFormatHandlers();
    void CreatePreviewLayers();
    void ResetPreviewBitmap(int width, int height);
    // Single reads of the settings store made by the first show.
    bool StoredLanguageExists() const;
    bool StoredUpdateFlag() const;
    void ApplyStoredLanguage();
    void ApplyStoredTrackBarPositions();
    void AddRecentFolderItem(const QString& folder);
    void StoreRecentFolders();

    bool shown_ = false;
    QAction* presetsSeparator_ = nullptr;  // below the preset commands of the last build
    bool firstRunSettingsShown_ = false;
    QStringList arguments_;
    QAction* dropDownAction_ = nullptr;
    // Shortcuts of Delete and Scan while a caption is being edited.
    // Keys the caption editor needs while it is open: Return ends the edit, Del and Space are typed.
    std::vector<std::pair<QAction*, QList<QKeySequence>>> suspendedShortcuts_;
    bool editingCaption_ = false;
};
