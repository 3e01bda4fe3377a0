// The recovery window and the open-mode confirmation over a base made through the product's
// orders, drawn offscreen: the file's name and dates are read at points computed from the
// windows' layout, and one picture of each is written to images-tests/ with
// BREVANOR_IMAGES_TESTS=1.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <filesystem>

#include "OutilsFenetres.h"
#include "app/application/BaseApplication.h"
#include "app/application/BasesVedaderir.h"
#include "app/application/TachesAutomatiques.h"
#include "app/windows/FichesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor::test {

namespace {

// Local time of that minute given to the file.
void fichesDater(const std::string& chemin, int annee, int mois, int jour, int heure, int minute) {
  std::tm t{};
  t.tm_year = annee - 1900;
  t.tm_mon = mois - 1;
  t.tm_mday = jour;
  t.tm_hour = heure;
  t.tm_min = minute;
  t.tm_isdst = -1;
  const time_t secondes = std::mktime(&t);
  const timeval temps[2] = {{secondes, 0}, {secondes, 0}};
  ASSERT_EQ(::utimes(chemin.c_str(), temps), 0);
}

QImage fichesRendu(QWidget& w, const char* nom) { return KitTest::Rendu(w, nom); }

// Pixels darker than the background inside the rectangle: text was painted there.
int fichesPixelsSombres(const QImage& image, const QRect& zone) {
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x)
      if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100) ++n;
  return n;
}

// The label under a point of the window.
QLabel* fichesLabelEn(QWidget& fenetre, QPoint point) { return qobject_cast<QLabel*>(fenetre.childAt(point)); }

class FichesBase : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Fichier = (Reglages->Dossier() / "Lycee.ZOK").string();
    Copie = (Reglages->Dossier() / "Lycee.~zok").string();
    {
      // A new base: every kind's default records made through the kinds' own orders, saved.
      TContexteApplication contexte{&CreerBaseApplication};
      contexte.BaseParNumero(0)->CreerBase(Fichier, {}, nullptr);
    }
    std::filesystem::copy_file(Fichier, Copie);
    fichesDater(Fichier, 2027, 3, 5, 8, 7);
    fichesDater(Copie, 2027, 3, 5, 9, 41);
  }
  std::string Fichier, Copie;
};

}  // namespace

TEST_F(FichesBase, RecoveryWindowShowsTheBaseAndBothDates) {
  std::unique_ptr<TFicheRecuperation> fiche(TFicheRecuperation::Creer(nullptr, nullptr));
  fiche->Definir(Fichier, DateFichier(Fichier), Copie, DateFichier(Copie));
  fiche->show();
  const QImage image = fichesRendu(*fiche, "FicheRecuperation");
  // Right of each caption, on its row: the value.
  const auto aDroiteDe = [&](QLabel* legende) {
    const QRect g = legende->geometry();
    return legende->parentWidget()->mapTo(fiche.get(), QPoint(g.right() + 12, g.center().y()));
  };
  QLabel* nom = fichesLabelEn(*fiche, aDroiteDe(fiche->LabelBase));
  QLabel* date = fichesLabelEn(*fiche, aDroiteDe(fiche->LabelDate));
  QLabel* dateCopie = fichesLabelEn(*fiche, aDroiteDe(fiche->LabelDateRecup));
  ASSERT_NE(nom, nullptr);
  ASSERT_NE(date, nullptr);
  ASSERT_NE(dateCopie, nullptr);
  EXPECT_EQ(nom->text(), "Lycee.ZOK");
  EXPECT_EQ(date->text(), "05/03/2027 08:07:00");
  EXPECT_EQ(dateCopie->text(), "05/03/2027 09:41:00");
  EXPECT_EQ(fiche->LabelBase->text(), "Base :");
  for (QLabel* l : {nom, date, dateCopie})
    EXPECT_GT(fichesPixelsSombres(image, QRect(l->mapTo(fiche.get(), QPoint(0, 0)), l->size())), 10) << l->objectName().toStdString();
  // Yes and No are its answers.
  for (const auto& [bouton, attendu] : {std::pair{BVBYes, mrYes}, std::pair{BVBNo, mrNo}}) {
    QMetaObject::invokeMethod(
        qApp, [&, b = bouton] { QTest::mouseClick(fiche->Bouton(b), Qt::LeftButton); }, Qt::QueuedConnection);
    EXPECT_EQ(fiche->Demander(), attendu);
  }
}

TEST_F(FichesBase, OpenModeConfirmationNamesTheFileAndItsDate) {
  const double date = DateFichier(Fichier);
  std::unique_ptr<TBVConfirmationNCheckBox> boite = CreerConfirmationModeOuverture(Fichier, date, nullptr);
  boite->show();
  const QImage image = fichesRendu(*boite, "ConfirmationModeOuverture");
  INCheckBox& n = CommeNCheckBox(boite.get());
  EXPECT_EQ(n.GetTitreMessage().toStdString(), "Ouverture de Lycee.ZOK");
  const QStringList lignes = n.GetMessage().split('\n');
  ASSERT_EQ(lignes.size(), 3);
  for (const QString& l : lignes) EXPECT_TRUE(l.startsWith("   ")) << l.toStdString();
  EXPECT_EQ(lignes[1].toStdString(), "   Dernière modification le vendredi 05 mars 2027 à 08:07:00");
  // The label that shows the message, found at the middle of its first line: the whole name
  // fits there (shortened only when too long) and its pixels are painted.
  QLabel* message = nullptr;
  for (QLabel* l : boite->findChildren<QLabel*>())
    if (l->text().contains("Dernière modification")) message = l;
  ASSERT_NE(message, nullptr);
  const QFontMetrics mesure(message->font());
  const QPoint premiereLigne = message->mapTo(boite.get(), QPoint(20, mesure.height() / 2 + message->contentsMargins().top()));
  EXPECT_EQ(fichesLabelEn(*boite, premiereLigne), message);
  EXPECT_TRUE(message->text().contains(QString::fromStdString(Fichier)) ||
              message->text().contains(QChar(0x2026)));
  EXPECT_GT(fichesPixelsSombres(image, QRect(message->mapTo(boite.get(), QPoint(0, 0)), message->size())), 50);
  // A long name is shortened in its middle to the line's room.
  std::unique_ptr<TBVConfirmationNCheckBox> longue =
      CreerConfirmationModeOuverture("/" + std::string(300, 'a') + "/Lycee.ZOK", date, nullptr);
  const QString premiere = CommeNCheckBox(longue.get()).GetMessage().split('\n')[0];
  EXPECT_TRUE(premiere.contains(QChar(0x2026)));
  EXPECT_TRUE(premiere.contains("ZOK"));
  EXPECT_LE(QFontMetrics(longue->font()).horizontalAdvance(premiere), 418);
}

}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The skinned waiting windows among the top-level windows, shown or not.
std::vector<TBVCustomPatience*> fichesPatiences(bool visibles) {
  std::vector<TBVCustomPatience*> p;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TBVCustomPatience*>(w); f != nullptr && f->isVisible() == visibles) p.push_back(f);
  return p;
}

}  // namespace

// The routines' waiting window: opened hidden, shown when the open's progress starts, its
// text replaced by the progress, hidden and given up at the close.
TEST_F(FichesBase, LaPatienceDesRoutinesSuitLaProgressionEtSeFerme) {
  TFenetresRoutinesZOK fenetres;
  EXPECT_EQ(fenetres.Progression(), nullptr);
  const std::size_t avant = fichesPatiences(true).size();
  fenetres.OuvrirPatience("Ouverture", false);
  ASSERT_NE(fenetres.Progression(), nullptr);
  EXPECT_EQ(fichesPatiences(true).size(), avant);
  fenetres.Progression()->Demarrer();
  const std::vector<TBVCustomPatience*> montrees = fichesPatiences(true);
  ASSERT_EQ(montrees.size(), avant + 1);
  fenetres.Progression()->AfficherTexte("Lecture de la base");
  EXPECT_TRUE(std::any_of(montrees.begin(), montrees.end(),
                          [](TBVCustomPatience* p) { return p->Caption() == "Lecture de la base"; }));
  fenetres.FermerPatience();
  EXPECT_EQ(fenetres.Progression(), nullptr);
  EXPECT_EQ(fichesPatiences(true).size(), avant);
}

}  // namespace brevanor::test
