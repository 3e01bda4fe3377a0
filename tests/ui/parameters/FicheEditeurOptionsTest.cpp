// The option editor over the feature settings: its model loads each switch from its byte,
// keeps the user's changes and writes them back, leaving what it does not edit as it was; its
// window shows a box per switch (per member of the set switch), checked as the record holds
// them, and answers whether it was validated.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/parameters/FicheEditeurOptions.h"

namespace brevanor {
namespace {

std::size_t feotOctet(std::string_view cle) {
  for (const TFonctionnaliteDeclaree& f : TableFonctionnalites())
    if (f.Nom == cle) return f.Octet;
  ADD_FAILURE() << cle;
  return 0;
}

const TCaseOption& feotCase(const std::vector<TCaseOption>& cases, std::string_view libelle) {
  const auto i = std::find_if(cases.begin(), cases.end(), [&](const TCaseOption& c) { return c.Libelle == libelle; });
  EXPECT_NE(i, cases.end()) << libelle;
  return i != cases.end() ? *i : cases.front();
}

// The model alone: never shown.
struct TModeleSeul : TModeleEditeurOptions {
  bool Montrer(const std::string&) override { return false; }
};

TEST(EditeurOptions, ChangesAreWrittenBackAndTheRestOfTheRecordIsKept) {
  TypeFonctionnalites record;
  record.Octets[feotOctet("GestionCivilite")] = 1;
  record.Octets[feotOctet("GestionAHE")] = 0x01 | 0x80;  // AHE_A, and a bit of no member
  record.Octets[40] = 7;                                  // a field the editor does not declare
  record.Octets[feotOctet("GestionSMS")] = 5;             // any non-zero byte is on
  const TypeFonctionnalites lu = record;
  TModeleSeul modele;
  DeclarerFonctionnalites(modele, record, {}, ModeChargerOptions);
  EXPECT_EQ(record, lu) << "loading changes nothing";

  const std::vector<TCaseOption> cases = modele.Cases();
  ASSERT_EQ(cases.size(), 45u) << "43 Booleans and the two members of GestionAHE";
  EXPECT_EQ(cases.front().Libelle, "GestionCodeMatiere");
  EXPECT_TRUE(modele.Cochee(feotCase(cases, "GestionCivilite")));
  EXPECT_TRUE(modele.Cochee(feotCase(cases, "GestionSMS")));
  EXPECT_TRUE(modele.Cochee(feotCase(cases, "GestionAHE : AHE_A")));
  EXPECT_FALSE(modele.Cochee(feotCase(cases, "GestionAHE : AHE_E")));

  modele.Cocher(feotCase(cases, "GestionCivilite"), false);
  modele.Cocher(feotCase(cases, "PrevisionServices"), true);
  modele.Cocher(feotCase(cases, "GestionAHE : AHE_A"), false);
  modele.Cocher(feotCase(cases, "GestionAHE : AHE_E"), true);
  DeclarerFonctionnalites(modele, record, {}, ModeRelireOptions);
  EXPECT_FALSE(FonctionnaliteActive(record, "GestionCivilite"));
  EXPECT_TRUE(FonctionnaliteActive(record, "PrevisionServices"));
  EXPECT_FALSE(MembreFonctionnaliteActif(record, "GestionAHE", "AHE_A"));
  EXPECT_TRUE(MembreFonctionnaliteActif(record, "GestionAHE", "AHE_E"));
  EXPECT_EQ(record.Octets[feotOctet("GestionAHE")], 0x02 | 0x80);
  EXPECT_EQ(record.Octets[40], 7);
  EXPECT_EQ(record.Octets[feotOctet("GestionSMS")], 1);
}

TEST(EditeurOptions, AnOptionNeverLoadedIsNotWritten) {
  TModeleSeul modele;
  std::uint8_t charge = 0, autre = 1;
  modele.DeclarerBooleen("Chargee", charge, false, ModeChargerOptions);
  modele.Cocher(modele.Cases().front(), true);
  modele.DeclarerBooleen("Chargee", charge, false, ModeRelireOptions);
  modele.DeclarerBooleen("Inconnue", autre, false, ModeRelireOptions);
  EXPECT_EQ(charge, 1);
  EXPECT_EQ(autre, 1);
}

class FicheEditeurOptionsEssai : public KitTest {};

TEST_F(FicheEditeurOptionsEssai, TheBoxesShowTheRecordAndAValidatedEditIsAnswered) {
  TypeFonctionnalites record;
  DefinirFonctionnalite(record, "GestionCivilite", true);
  TEditeurOptionsFenetre editeur;
  DeclarerFonctionnalites(editeur, record, {}, ModeChargerOptions);
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheEditeurOptions*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Paramétrage des fonctionnalités");
    ASSERT_EQ(f->Cases.size(), 45u);
    const auto boite = [f](const char* nom) { return f->findChild<TBVSkinCheckBox*>(nom); };
    ASSERT_NE(boite("GestionCivilite"), nullptr);
    EXPECT_TRUE(boite("GestionCivilite")->Checked());
    EXPECT_FALSE(boite("ImportSTSWEB")->Checked());
    // Every box lies inside the window, above the buttons.
    for (const TBVSkinCheckBox* c : f->Cases) {
      const QRect r(c->mapTo(f, QPoint(0, 0)), c->size());
      EXPECT_TRUE(f->rect().contains(r)) << c->objectName().toStdString();
      EXPECT_LT(r.bottom(), f->BtnValider->mapTo(f, QPoint(0, 0)).y());
    }
    KitTest::Rendu(*f, "FicheEditeurOptions");
    QTest::mouseClick(boite("ImportSTSWEB"), Qt::LeftButton);
    QTest::mouseClick(boite("GestionCivilite"), Qt::LeftButton);
    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
  });
  ASSERT_TRUE(editeur.Montrer("Paramétrage des fonctionnalités"));
  DeclarerFonctionnalites(editeur, record, {}, ModeRelireOptions);
  EXPECT_TRUE(FonctionnaliteActive(record, "ImportSTSWEB"));
  EXPECT_FALSE(FonctionnaliteActive(record, "GestionCivilite"));

  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheEditeurOptions*>(w);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
  });
  EXPECT_FALSE(editeur.Montrer("Paramétrage des fonctionnalités"));
}

}  // namespace
}  // namespace brevanor
