// Loads the designer plugin from the build tree the way a form host does,
// without linking the control library itself.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QUiLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "support/qt_application.h"

namespace cirrolink {
namespace {

const QString kPluginDir = QStringLiteral(CIRROLINK_BINARY_DIR "/plugins/designer");
const QString kClassName = QStringLiteral("ctlHeadingTape");

class DesignerPluginTest : public ::testing::Test {
 protected:
  // This runs before any fixture of the suite is constructed, so the QApplication exists before
  // the QUiLoader member and the widgets it builds.
  static void SetUpTestSuite() { ensureQApplication(); }

  DesignerPluginTest() {
    // Dropping the default search paths first means a copy of the plugin installed elsewhere
    // cannot satisfy these tests in place of the one under kPluginDir.
    loader.clearPluginPaths();
    loader.addPluginPath(kPluginDir);
  }

  std::unique_ptr<QWidget> loadForm(const QByteArray& xml) {
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> form(loader.load(&buffer));
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // reported here and the null form is returned; callers stop on it with ASSERT_TRUE.
    EXPECT_TRUE(form) << loader.errorString().toStdString();
    return form;
  }

  QUiLoader loader;
};

TEST_F(DesignerPluginTest, AFormCreatesAWorkingControlWhoseHeadingIsSetByName) {
  EXPECT_TRUE(loader.availableWidgets().contains(kClassName));
  const std::unique_ptr<QWidget> form = loadForm(
      "<ui version=\"4.0\"><class>Form</class>"
      "<widget class=\"QWidget\" name=\"Form\">"
      "<widget class=\"ctlHeadingTape\" name=\"tape\"/>"
      "</widget></ui>");
  ASSERT_TRUE(form);
  QWidget* tape = form->findChild<QWidget*>(QStringLiteral("tape"));
  ASSERT_NE(tape, nullptr);
  // The control's type is not linked in, so the meta-object's class name is what shows that the
  // plugin's class was built and not some other QWidget.
  EXPECT_EQ(QString::fromLatin1(tape->metaObject()->className()), kClassName);
  EXPECT_NE(tape->findChild<QWidget*>(QStringLiteral("Picture1")), nullptr);
  EXPECT_GE(tape->metaObject()->indexOfSignal("Resize()"), 0);

  // A missing property gives index -1, for which property() returns an invalid QMetaProperty; the
  // isValid check below catches that.
  const QMetaProperty heading =
      tape->metaObject()->property(tape->metaObject()->indexOfProperty("cHeading"));
  ASSERT_TRUE(heading.isValid());
  ASSERT_TRUE(heading.hasNotifySignal());
  EXPECT_FALSE(heading.isStored());
  // The spy is attached before the write, so the single change from 0 to 225 must give a count of
  // exactly 1.
  QSignalSpy changes(tape, heading.notifySignal());
  EXPECT_EQ(tape->property("cHeading").toInt(), 0);
  EXPECT_TRUE(tape->setProperty("cHeading", 225));
  EXPECT_EQ(tape->property("cHeading").toInt(), 225);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(DesignerPluginTest, TheWidgetBoxEntryLoadsAsAForm) {
  QPluginLoader plugin(kPluginDir + QStringLiteral("/libheadingtapeplugin.so"));
  QObject* instance = plugin.instance();
  ASSERT_NE(instance, nullptr) << plugin.errorString().toStdString();
  auto* widget = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->name(), kClassName);
  EXPECT_FALSE(widget->isContainer());
  EXPECT_FALSE(widget->icon().isNull());

  // The control is the root of this form, so the returned widget is the control itself and no
  // findChild is needed.
  const std::unique_ptr<QWidget> created = loadForm(widget->domXml().toUtf8());
  ASSERT_TRUE(created);
  EXPECT_EQ(QString::fromLatin1(created->metaObject()->className()), kClassName);
  EXPECT_EQ(created->objectName(), QStringLiteral("ctlHeadingTape1"));
}

}  // namespace
}  // namespace cirrolink
