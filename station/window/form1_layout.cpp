/*
 * Builds the station window's controls from one constant table and sets the order the Tab key
 * follows. buildForm1Controls walks the table top to bottom: create makes the Qt widget for a
 * row's kind, and the loop then gives it its name, placement, tooltip, colours and start state.
 * Names tie everything together, since a row finds its parent, the Tab list finds its stops and
 * control finds a row again by the same text that becomes the objectName. No layout manager is
 * involved, so a control stays where its row puts it until code moves it, as placeUnderText does
 * for a label that must follow wrapped text.
 */
#include "station/window/form1_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <iterator>

#include "station/window/pictures.h"
#include "station/window/style_pictures.h"
#include "station/window/twips.h"

namespace cirrolink {
namespace {

// Selects the case in create, and with it the widget class. PictureButton gives a QToolButton and
// Button a QPushButton; Form1 declares Command2 and Command8 with those types, so a changed kind
// here needs the matching member type there.
enum class Kind { Label, Frame, PictureButton, Button, CheckBox, TextBox, ComboBox, ListBox, Image };

// Combined with | in a row's flags. The bits are unscoped and unsigned so that a combination fits
// Control::flags without a cast.
enum Flag : unsigned {
  kNone = 0,
  // Hiding a frame also hides what it holds: List1 has no kHidden of its own, yet it stays out of
  // sight until Frame5 is shown.
  kHidden = 1u << 0,
  kDisabled = 1u << 1,
  kBold = 1u << 2,
  // Read for labels only; other kinds ignore it.
  kRight = 1u << 3,
  // On a frame this reaches the children too, because Qt widgets inherit their parent's palette.
  // That is why the rows inside Frame9 don't repeat it.
  kHighlight = 1u << 4,
  kRed = 1u << 5,
  // Read for check boxes only.
  kChecked = 1u << 6,
  // Read for text boxes only.
  kReadOnly = 1u << 7,
};

// One row of the table. The fields are filled by position, so a new field belongs at the end with
// a default, or every row has to change.
struct Control {
  const char* name;
  Kind kind;
  const char* parent;   // nullptr: held by the window itself
  const char* caption;  // UTF-8; for a text or combo box its text
  // Empty for no tooltip, but never nullptr: buildForm1Controls reads its first character. Unlike
  // the caption it is shown untranslated.
  const char* toolTip;
  int left, top, width, height;  // twips, relative to the parent
  unsigned flags;
  // Used by PictureButton and Image rows only; the other rows leave it out and get the default.
  Picture picture = Picture::Window;
};

// Parents come before their children.
const Control kControls[] = {
    {"Label8", Kind::Label, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "Getting data from:"), "", 120, 120, 1695, 255, kHidden | kBold | kRight | kHighlight},
    {"Label1", Kind::Label, nullptr, "Label1", "", 1800, 120, 2775, 255, kHidden | kBold | kHighlight},
    {"Frame6", Kind::Frame, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "Country"), "", 120, 480, 1935, 975, kNone},
    {"Frame1", Kind::Frame, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "City"), "", 2160, 480, 2775, 975, kNone},
    {"Frame3", Kind::Frame, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "Beaconing"), "", 5040, 480, 1695, 975, kNone},
    {"Frame4", Kind::Frame, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "UISS Weather frame"), "", 120, 1560, 8175, 855, kNone},
    {"Label10", Kind::Label, nullptr, "Label10", "", 5640, 2400, 1935, 255, kHidden},
    {"Frame8", Kind::Frame, nullptr, "UISS", "", 120, 2520, 2295, 855, kNone},
    {"Frame9", Kind::Frame, nullptr, "", "", 2520, 2520, 5775, 1455, kHighlight},
    {"Frame7", Kind::Frame, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "Unproto Path"), "", 120, 3360, 2295, 615, kNone},
    {"Command2", Kind::PictureButton, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "&Get Data"), "", 120, 4080, 1335, 735, kNone, Picture::GetData},
    {"Command6", Kind::PictureButton, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "Force Tx"), "", 1560, 4080, 1335, 735, kDisabled, Picture::ForceTx},
    {"Command1", Kind::PictureButton, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "&Minimize"), "", 5520, 4080, 1335, 735, kNone, Picture::Minimize},
    {"Command7", Kind::PictureButton, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "&Exit"), "", 6960, 4080, 1335, 735, kNone, Picture::Exit},
    // The Links and History windows, also in the context and tray menus.
    {"linksButton", Kind::Button, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "&Links…"), "", 3000, 4080, 2400, 360, kNone},
    {"historyButton", Kind::Button, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "&History…"), "", 3000, 4455, 2400, 360, kNone},
    {"Frame2", Kind::Frame, nullptr, "Guardando en:", "", 120, 4680, 5775, 615, kHidden},
    {"Frame5", Kind::Frame, nullptr, "", "", 0, 5760, 4815, 1935, kHidden},
    {"Command3", Kind::PictureButton, nullptr, QT_TRANSLATE_NOOP("cirrolink::Form1", "Guardar e&n ..."), "", 7080, 5880, 1335, 615, kNone, Picture::SaveAs},

    {"Combo2", Kind::ComboBox, "Frame6", "Combo2", "Pais", 120, 360, 1695, 315, kNone},
    {"Combo1", Kind::ComboBox, "Frame1", "Combo1", "Ciudad", 120, 360, 2535, 315, kNone},
    {"Image1", Kind::Image, "Frame3", "", "", 120, 240, 300, 300, kNone, Picture::Beacon},
    {"Check1", Kind::CheckBox, "Frame3", QT_TRANSLATE_NOOP("cirrolink::Form1", "Enabled"), "", 480, 240, 1095, 255, kChecked},
    {"Label5", Kind::Label, "Frame3", QT_TRANSLATE_NOOP("cirrolink::Form1", "Every:"), "", 120, 600, 495, 255, kRight},
    {"Text1", Kind::TextBox, "Frame3", "", "", 720, 550, 375, 285, kNone},
    {"Label6", Kind::Label, "Frame3", QT_TRANSLATE_NOOP("cirrolink::Form1", "min."), "", 1200, 600, 375, 255, kNone},
    {"Check2", Kind::CheckBox, "Frame4", "Agregar Sensación Térmica", "", 4920, 120, 2295, 255, kChecked | kHidden},
    {"Label4", Kind::Label, "Frame4", "", "", 120, 240, 7935, 495, kRed},
    // Why a cycle failed, in plain words, under the message that says it did.
    {"failureCause", Kind::Label, "Frame4", "", "", 120, 510, 7935, 255, kHidden},
    {"Label3", Kind::Label, "Frame4", "", "", 120, 360, 2655, 255, kRed | kHidden},
    {"Label7", Kind::Label, "Frame8", QT_TRANSLATE_NOOP("cirrolink::Form1", "Version:"), "", 120, 240, 615, 255, kRight},
    {"Label12", Kind::Label, "Frame8", "", "", 840, 240, 1335, 255, kBold | kHighlight},
    {"Label11", Kind::Label, "Frame8", QT_TRANSLATE_NOOP("cirrolink::Form1", "CallSign:"), "", 120, 480, 615, 255, kRight},
    {"Label13", Kind::Label, "Frame8", "", "", 840, 480, 1335, 255, kBold | kHighlight},
    {"Text2", Kind::TextBox, "Frame7", "", "", 120, 240, 2055, 285, kNone},
    {"Label2", Kind::Label, "Frame2", "", "", 120, 240, 5535, 255, kNone},
    {"List1", Kind::ListBox, "Frame5", "", "Resultado de la busqueda", 120, 360, 4575, 1425, kNone},

    // The readings panel; Frame9 draws its texts in the highlight colour.
    {"Label14", Kind::Label, "Frame9", QT_TRANSLATE_NOOP("cirrolink::Form1", "Wind Speed:"), "", 240, 240, 975, 255, kRight},
    {"Text3", Kind::TextBox, "Frame9", "", "", 1320, 240, 615, 285, kReadOnly},
    {"Command9", Kind::Button, "Frame9", "km/h", "", 2040, 240, 615, 300, kNone},
    {"Label15", Kind::Label, "Frame9", QT_TRANSLATE_NOOP("cirrolink::Form1", "Wind Direction:"), "", 120, 600, 1095, 255, kRight},
    {"Text4", Kind::TextBox, "Frame9", "", "", 1320, 600, 615, 285, kReadOnly},
    {"Label17", Kind::Label, "Frame9", "°", "", 2000, 600, 135, 255, kNone},
    {"Label16", Kind::Label, "Frame9", "", "", 2160, 600, 495, 255, kBold},
    {"Label18", Kind::Label, "Frame9", QT_TRANSLATE_NOOP("cirrolink::Form1", "Temperature:"), "", 240, 960, 975, 255, kRight},
    {"Text5", Kind::TextBox, "Frame9", "", "", 1320, 960, 615, 285, kReadOnly},
    {"Command8", Kind::Button, "Frame9", "°C", "", 2040, 960, 615, 300, kNone},
    {"Label20", Kind::Label, "Frame9", QT_TRANSLATE_NOOP("cirrolink::Form1", "Atm. Pressure:"), "", 3120, 240, 1095, 255, kRight},
    {"Text6", Kind::TextBox, "Frame9", "", "", 4320, 240, 615, 285, kReadOnly},
    {"Label21", Kind::Label, "Frame9", "mb", "", 5040, 240, 255, 255, kNone},
    {"Label23", Kind::Label, "Frame9", QT_TRANSLATE_NOOP("cirrolink::Form1", "Humidity:"), "", 3480, 600, 735, 255, kRight},
    {"Text7", Kind::TextBox, "Frame9", "", "", 4320, 600, 615, 285, kReadOnly},
    {"Label22", Kind::Label, "Frame9", "%", "", 5040, 600, 255, 255, kNone},
    {"Label24", Kind::Label, "Frame9", QT_TRANSLATE_NOOP("cirrolink::Form1", "Visibility:"), "", 3600, 960, 615, 255, kRight},
    {"Text8", Kind::TextBox, "Frame9", "", "", 4320, 960, 615, 285, kReadOnly},
    {"Command10", Kind::Button, "Frame9", "km", "", 5040, 960, 495, 300, kNone},
};

// The order the Tab key follows: the pickers, beaconing and its interval,
// the path, the unit buttons beside the readings, then the buttons below; hidden and disabled controls are passed over
// by Qt itself, and the read-only readings take no Tab stop.
const char* const kKeyboardOrder[] = {
    "Combo2",   "Combo1",   "Check1",      "Text1",         "Text2",    "Command9", "Command8", "Command10",
    "Command2", "Command6", "linksButton", "historyButton", "Command1", "Command7", "Command3",
};

// Changes a copy of the widget's palette and sets it back, leaving the other roles alone. Three
// roles are needed because labels and frame titles draw with WindowText, line edits with Text and
// buttons with ButtonText. The colour goes into every colour group, so a disabled widget keeps it
// as well.
void colourText(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour);
  }
  widget->setPalette(palette);
}

// Makes the widget for one row and applies what depends on its kind; the parent owns the result.
// Name, placement, tooltip, colours and visibility are left to buildForm1Controls, which treats
// all kinds alike.
QWidget* create(const Control& c, QWidget* parent) {
  // Texts marked for translation come back in the operator's language;
  // the others (units, placeholders) come back as they are.
  const QString caption = QCoreApplication::translate("cirrolink::Form1", c.caption);
  switch (c.kind) {
    case Kind::Label: {
      auto* label = new QLabel(parent);
      // Captions are shown as they are: a frame's "<city>" is no markup.
      label->setTextFormat(Qt::PlainText);
      label->setText(caption);
      // Text starts at the top edge instead of Qt's vertical centre. placeUnderText relies on this
      // when it adds the text's height to the label's y.
      label->setAlignment((c.flags & kRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
      // A height over 300 twips marks a label meant for several lines: Label4 at 495 wraps, while
      // the labels at 255 stay on one line.
      if (c.height > 300) label->setWordWrap(true);
      return label;
    }
    case Kind::Frame:
      return new QGroupBox(caption, parent);
    case Kind::PictureButton: {
      auto* button = new QToolButton(parent);
      // An & in the caption gives the button its Alt shortcut, so "&Exit" answers Alt+E; a
      // translation brings its own letter.
      button->setText(caption);
      button->setIcon(pictureIcon(c.picture));
      button->setIconSize(QSize(20, 20));
      button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      // A tool button takes focus by Tab only by default. With StrongFocus a click takes it too,
      // so a text box being edited loses the focus when the button is pressed.
      button->setFocusPolicy(Qt::StrongFocus);
      return button;
    }
    case Kind::Button: {
      auto* button = new QPushButton(caption, parent);
      // In a QDialog an auto-default button can be pressed by Enter typed in another field; this
      // rules that out whatever window holds the controls.
      button->setAutoDefault(false);
      return button;
    }
    case Kind::CheckBox: {
      auto* box = new QCheckBox(caption, parent);
      box->setChecked(c.flags & kChecked);
      return box;
    }
    case Kind::TextBox: {
      auto* box = new QLineEdit(caption, parent);
      box->setReadOnly(c.flags & kReadOnly);
      // A reading can still be clicked and copied.
      if (c.flags & kReadOnly) box->setFocusPolicy(Qt::ClickFocus);
      return box;
    }
    case Kind::ComboBox: {
      auto* combo = new QComboBox(parent);
      // Has to come before setEditText, which does nothing while the combo box has no edit line.
      combo->setEditable(true);
      // Enter on text that matches no entry must not add that text to the list.
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setEditText(caption);
      return combo;
    }
    case Kind::ListBox:
      return new QListWidget(parent);
    case Kind::Image: {
      auto* image = new QLabel(parent);
      image->setPixmap(drawPicture(c.picture, 20));
      return image;
    }
  }
  // Reached only by a kind without a case above. The caller uses the result unchecked, so a new
  // Kind needs its case here.
  return nullptr;
}

// Finds a row by name with a linear search. The name must be in the table; the assertion checks
// this in debug builds only.
const Control& control(const QString& name) {
  const auto found = std::find_if(std::begin(kControls), std::end(kControls),
                                  [&](const Control& c) { return name == QLatin1String(c.name); });
  Q_ASSERT(found != std::end(kControls));
  return *found;
}

}  // namespace

// Both labels must share a parent, since their y values are compared directly. If the table's
// place is pixel 34 and the text ends at 29, the label goes to 34; if the text ends at 42, it goes
// to 42.
void placeUnderText(QLabel* below, const QLabel* above) {
  const int textBottom = above->y() + above->heightForWidth(above->width());
  // The lower limit comes from the table, not from the label's present y, so a label pushed down
  // by a long text moves back up after a short one.
  const int top = std::max(twipsToPixels(control(below->objectName()).top), textBottom);
  below->setGeometry(below->x(), top, below->width(), below->fontMetrics().height());
}

QFont windowFont(bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  // The F variant is needed because setPointSize takes whole points only.
  font.setPointSizeF(8.25);
  font.setBold(bold);
  // The stand-ins Qt finds for this narrow font are wider; a slight
  // condensing keeps the captions inside their placements.
  font.setStretch(84);
  return font;
}

// Expects a form without these controls: a second call would create a second set under the same
// names, and findChild could then return either.
void buildForm1Controls(QWidget* form) {
  cacheGroupBoxFrame();
  const QColor highlight = form->palette().color(QPalette::Highlight);
  for (const Control& c : kControls) {
    // The search covers children at any depth but finds only rows already created, hence the
    // table's parents-first order.
    QWidget* parent = c.parent ? form->findChild<QWidget*>(QString::fromLatin1(c.parent)) : form;
    Q_ASSERT(parent);
    QWidget* widget = create(c, parent);
    // Must happen before any row that names this control as its parent is reached.
    widget->setObjectName(QString::fromLatin1(c.name));
    widget->setGeometry(twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
                        twipsToPixels(c.height));
    if (*c.toolTip) widget->setToolTip(QString::fromUtf8(c.toolTip));
    if (c.flags & kBold) widget->setFont(windowFont(true));
    if (c.flags & kHighlight) colourText(widget, highlight);
    if (c.flags & kRed) colourText(widget, Qt::red);
    if (c.flags & kDisabled) widget->setEnabled(false);
    // Hidden at design time; controls below the client area are not hidden,
    // only out of sight, and the keyboard still reaches them.
    widget->setVisible(!(c.flags & kHidden));
  }
  QWidget* previous = nullptr;
  for (const char* name : kKeyboardOrder) {
    QWidget* next = form->findChild<QWidget*>(QString::fromLatin1(name));
    // Each call places one control directly after the one before it, so the pairs must be linked
    // in list order: Combo2 to Combo1, then Combo1 to Check1. The first name has nothing to
    // follow.
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace cirrolink
