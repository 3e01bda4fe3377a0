// The teacher identity window hosted offscreen on a school built through the product's orders
// and painted: one teacher's sheet with "*****" for a set password (only with the debug option),
// his name cut with "..." beside the SMS button, the pencils only in modification, double clicks
// doing nothing in consultation, the identity dialog validated without change sending nothing;
// several teachers: the values they share or "as is", the as-is item sending nothing, a value
// chosen stored for all after the question, the SMS box grey for a mix; the window given back
// is released at the next hosting; the deferred mailing refresh.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointer>
#include <cstdlib>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Grades.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/OutilsFiches.h"
#include "ui/sheets/teachers/FicheIdentiteProfesseur.h"
#include "ui/sheets/teachers/models/CadreIdentiteProfesseur.h"
#include "ui/sheets/teachers/models/EcoleFichesProfesseurs.h"

namespace brevanor::test {
namespace {

class TOptionsDebugFormeEssai : public IOptionsDebugFiches {
 public:
  bool AvecInfosLoginEnseignantVisible() override { return Login; }
  bool Login = true;
};

struct TContexteIdentiteEssai : IContexteIdentiteProfesseur {
  TNetBase* Base() override { return LaBase; }
  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return Selection; }
  bool ModeConsultation() override { return Consultation; }
  bool CommandeLoginVisible() override { return true; }
  bool ModeVieScolaire() override { return true; }
  bool ActionSMSDisponible() override { return SMS; }
  void ActualiserListe(bool notifier) override { Listes += notifier ? 1 : 0; }
  void ActualiserAffichages() override { ++Affichages; }
  bool Question(const std::string& texte) override {
    Questions.push_back(texte);
    return true;
  }
  void Information(const std::string& texte) override { Informations.push_back(texte); }
  int SaisirDate(double& date, const std::string& titre, std::uint8_t position) override {
    Pickers.emplace_back(titre, position);
    date = Date;
    return 1;
  }
  TNetBase* LaBase = nullptr;
  double Date = 0;
  std::vector<std::pair<std::string, int>> Pickers;
  std::vector<std::uint32_t> Selection;
  bool Consultation = false, SMS = false;
  int Listes = 0, Affichages = 0;
  std::vector<std::string> Questions, Informations;
};

class FicheIdentiteProfesseurFormeTest : public KitTest, protected TEcoleFichesProfesseurs {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    Monter();
    InstallerOptionsDebugFiches(&options);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerGrade(base, "Certifié", &r));
    Liberer(r);
    Sauver();
    contexte.LaBase = base;
    hote.resize(640, 560);
    hote.show();
  }
  void TearDown() override {
    LibererFicheIdentProfesseur();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallerOptionsDebugFiches(nullptr);
    Demonter();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  TFicheAffichageInfosProfesseurIdent& Heberger() {
    HebergerFicheIdentProfesseur(&hote, contexte, true);
    TFicheAffichageInfosProfesseurIdent* f = FicheAffichageInfosProfesseurIdent();
    EXPECT_NE(f, nullptr);
    return *f;
  }
  // The identity frame's orders on the teacher (the name and first name, his mobile and SMS).
  void Identite(std::uint32_t p, const std::string& nom, const std::string& portable, bool sms) {
    TModeleIdentiteProfesseur m(base);
    m.Charger(p);
    if (!nom.empty()) m.SaisirTexte(ChampIdentiteProfesseur::Nom, nom);
    m.LireTelephones("", portable, sms);
    TTransactionCadre t(base);
    ASSERT_TRUE(t.Enregistrer(EnvoisIdentiteProfesseur(base, m.Copies), TexteProfesseurExistant()));
  }
  static int PixelsSombres(const QImage& image, const QWidget* racine, const QWidget* controle) {
    return EncreControle(image, racine, controle);
  }
  TApplicationEssai application;
  TOptionsDebugFormeEssai options;
  TContexteIdentiteEssai contexte;
  TZoKPanel hote;
};

TEST_F(FicheIdentiteProfesseurFormeTest, UnProfesseurMotDePasseMasqueEtNomCoupe) {
  const std::uint32_t p = Professeur(0);
  Identite(p, std::string(30, 'W'), "0601020304", true);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierMotDePasseInternetInfosProfesseur(base, p, "abc123", false, &r));
  Liberer(r);
  for (const auto& [n, numero] : ListeGrades(base))
    if (n == "Certifié") ASSERT_TRUE(AppliquerValeurMulti(base, {p}, ValeurMulti::Grade, numero));
  ASSERT_TRUE(AppliquerValeurMulti(base, {p}, ValeurMulti::Echelon, 4));
  Sauver();
  contexte.Selection = {p};
  TFicheAffichageInfosProfesseurIdent& f = Heberger();
  EXPECT_EQ(f.ModeAffichage, 1);
  EXPECT_TRUE(f.PanelLogin->isVisibleTo(f.PanelInfosPP));
  EXPECT_EQ(f.ZokMotDePasse->text(), "*****");
  EXPECT_EQ(f.LabelIdentifiant->text(), "Identifiant");
  EXPECT_TRUE(f.BtnCrayonIdentite->isVisibleTo(&hote));
  EXPECT_TRUE(f.BtnAccepteSMS->Down());
  // The name cut with "...", the SMS button beside it and inside the name's panel.
  EXPECT_TRUE(f.LabelNom->text().endsWith("...")) << f.LabelNom->text().toStdString();
  EXPECT_LE(f.LabelNom->geometry().right(), f.PanelBoutons->x());
  EXPECT_LE(f.PanelBoutons->geometry().right(), f.PanelNom->width());
  const QImage image = Rendu(hote, "FicheIdentiteProfesseur");
  EXPECT_GT(PixelsSombres(image, &hote, f.ZokMotDePasse), 10);
  EXPECT_GT(PixelsSombres(image, &hote, f.LabelNom), 10);
  EXPECT_EQ(f.LabelGrade->text(), QString::fromUtf8("Certifié"));
  EXPECT_EQ(f.LabelEchelon->text(), QString::fromUtf8("échelon 4"));
  EXPECT_GT(PixelsSombres(image, &hote, f.LabelGrade), 10);
  EXPECT_GT(f.LabelEchelon->x(), f.LabelGrade->geometry().right());
  // Without the debug option the login lines are hidden.
  options.Login = false;
  ActualiserFicheIdentProfesseur();
  EXPECT_FALSE(f.PanelLogin->isVisibleTo(f.PanelInfosPP));
  EXPECT_FALSE(f.PanelInfosPP->isVisibleTo(f.PanelProfesseurIdent));
  AttendreBaseInchangee();

  // The identity dialog validated without change: no order, no refresh.
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(boite, nullptr);
    EXPECT_FALSE(boite->Bouton(BVBOK)->isEnabled());
    boite->ActiverBouton(BVBOK, true);
    boite->Bouton(BVBOK)->Cliquer();
  });
  f.BtnCrayonIdentite->Cliquer();
  EXPECT_EQ(contexte.Listes, 0);
  AttendreBaseInchangee();
}

TEST_F(FicheIdentiteProfesseurFormeTest, EnConsultationNiCrayonsNiDoubleClics) {
  contexte.Consultation = true;
  contexte.Selection = {Professeur(1)};
  TFicheAffichageInfosProfesseurIdent& f = Heberger();
  for (TBVbsSkinButton* b : {f.BtnCrayonIdentite, f.BtnCrayonInfosVS, f.BtnCrayonPP}) EXPECT_FALSE(b->isVisibleTo(&hote));
  // The title takes its panel's width.
  EXPECT_EQ(f.PuceTitreIdentite->width(), f.PanelTitreIdentite->width());
  // A double click opens no dialog (one would wait here for the user).
  DoubleCliquerFiche(f.LabelNom);
  DoubleCliquerFiche(f.LabelGrade);
  f.SurEditionIdentite();
  f.SurEditionInfosVS();
  f.SurEditionClassesPP();
  EXPECT_EQ(contexte.Listes, 0);
  AttendreBaseInchangee();
}

TEST_F(FicheIdentiteProfesseurFormeTest, PlusieursProfesseursValeursCommunesEtSMS) {
  const std::uint32_t p0 = Professeur(0), p1 = Professeur(1), p2 = Professeur(2);
  Identite(p0, "", "0601020304", true);
  Identite(p1, "", "0605060708", false);
  std::uint32_t certifie = 0;
  for (const auto& [n, numero] : ListeGrades(base))
    if (n == "Certifié") certifie = numero;
  ASSERT_TRUE(AppliquerValeurMulti(base, {p0, p1}, ValeurMulti::Grade, certifie));
  Sauver();
  contexte.Selection = {p0, p1, p2};
  TFicheAffichageInfosProfesseurIdent& f = Heberger();
  EXPECT_EQ(f.ModeAffichage, 2);
  EXPECT_EQ(f.PuceTitreIdentite->text(), QString::fromUtf8("Identité (3 professeurs sélectionnés)"));
  TBVbsSkinComboBox* grades = f.ComboMulti(ValeurMulti::Grade);
  EXPECT_EQ(grades->currentIndex(), 0);
  EXPECT_EQ(grades->currentText(), QString::fromStdString(TraduireOuCle("FicAffInfosProfesseurIdentTelQuel")));
  // No teacher has a country: the none item.
  EXPECT_EQ(f.ComboMulti(ValeurMulti::Pays)->currentIndex(), 1);
  EXPECT_EQ(f.CaseSMS->State(), cbGrayed);
  EXPECT_TRUE(f.CaseSMS->AllowGrayed);
  const QImage image = Rendu(hote, "FicheIdentiteProfesseurMultiSelection");
  EXPECT_GT(PixelsSombres(image, &hote, grades), 10);

  // The as-is item asks nothing and sends nothing.
  f.ComboMulti(ValeurMulti::Echelon)->setCurrentIndex(0);
  EXPECT_TRUE(contexte.Questions.empty());
  AttendreBaseInchangee();
  // A grade chosen: asked, then stored for the three.
  grades->setCurrentIndex(grades->findText(QString::fromUtf8("Certifié")));
  EXPECT_EQ(contexte.Questions.size(), 1u);
  EXPECT_EQ(contexte.Affichages, 1);
  for (const std::uint32_t p : contexte.Selection) {
    TypeInfosProfesseur a;
    ASSERT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, p), a));
    EXPECT_EQ(a.Grade, certifie);
  }
  // A date of grade over the selection: the picker, the question, the date stored for all and
  // shown in the panel.
  contexte.Date = 45000;
  f.PanelMultiDateGrade->SurRelache();
  ASSERT_EQ(contexte.Pickers.size(), 1u);
  EXPECT_EQ(contexte.Pickers[0].second, 40);
  EXPECT_EQ(contexte.Questions.size(), 2u);
  for (const std::uint32_t p : contexte.Selection) {
    TypeInfosProfesseur a;
    ASSERT_TRUE(TInfosProfesseur::LireArticle(base, TInfosProfesseur::ChercherParProfesseur(base, p), a));
    EXPECT_EQ(a.DateGrade, 45000);
  }
  EXPECT_FALSE(f.PanelMultiDateGrade->Caption.isEmpty());
  // The SMS box greyed back: every teacher keeps his own value.
  f.CaseSMS->SetState(cbGrayed);
  TypeProfesseur lu;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p0, lu));
  EXPECT_EQ(lu.AccepteSMS, 1);
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p1, lu));
  EXPECT_EQ(lu.AccepteSMS, 0);
  // Two teachers who both accept: checked, never grey.
  contexte.Selection = {p0};
  ActualiserFicheIdentProfesseur();
  EXPECT_EQ(f.ModeAffichage, 1);
  contexte.Selection = {p0, p0};
  ActualiserFicheIdentProfesseur();
  EXPECT_EQ(f.CaseSMS->State(), cbChecked);
  EXPECT_FALSE(f.CaseSMS->AllowGrayed);
}

TEST_F(FicheIdentiteProfesseurFormeTest, FenetreRendueLibereeALHebergementSuivantEtEnvoisDifferes) {
  contexte.Selection = {Professeur(0)};
  QPointer<TFicheAffichageInfosProfesseurIdent> premiere = &Heberger();
  EXPECT_TRUE(FicheIdentProfesseurHebergee());
  EXPECT_EQ(premiere->PanelInfosProfesseurIdent->parentWidget(), &hote);
  EXPECT_EQ(premiere->PanelInfosProfesseurIdent->geometry(), hote.contentsRect().adjusted(5, 5, -5, -5));
  // The mailing actions are not there yet: the refresh is posted, then runs deferred (SMS
  // management off without the action); once the action is there it runs at once.
  EXPECT_TRUE(premiere->PanelTelephone->GestionSMS());
  QCoreApplication::sendPostedEvents(premiere.data());
  EXPECT_FALSE(premiere->PanelTelephone->GestionSMS());
  contexte.SMS = true;
  ActualiserFicheIdentProfesseur();
  EXPECT_TRUE(premiere->PanelTelephone->GestionSMS());
  LibererFicheIdentProfesseur();
  EXPECT_FALSE(FicheIdentProfesseurHebergee());
  EXPECT_EQ(premiere->PanelInfosProfesseurIdent->parentWidget(), premiere.data());
  Heberger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(premiere.isNull());
  EXPECT_NE(FicheAffichageInfosProfesseurIdent(), nullptr);
}

}  // namespace
}  // namespace brevanor::test
