// The student information sheet and the identity-only display opened through their
// registration offscreen, hosted as the composition hosts them, on a school built through the
// product's orders with students and guardians made by their orders: without student management
// the sheet has no pages and shows the identity part alone; in the meetings work group without
// session it shows the meetings' message; a reopened sheet shows its last page, or the first one
// when the remembered index is out of range; the painted sheet reads the identity texts and the
// grey SMS box at computed points; the program's context reads the students of a student list
// with two fixed rows.
#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <memory>

#include "app/windows/GroupesDeTravailZOK.h"
#include "kernel/Traduire.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/FicheListeEleves.h"
#include "ui/resources/OutilsPeintresListes.h"
#include "ui/resources/models/ListeEleves.h"
#include "ui/resources/models/ReglagesListes.h"
#include "ui/sheets/OutilsFiches.h"
#include "ui/sheets/students/AffichageInfosEleve.h"
#include "ui/sheets/students/models/AffichageInfosEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"
#include "ui/sheets/students/models/EcoleResponsables.h"

namespace brevanor::test {
namespace {

struct TContexteFichesElevesEssai : IContexteFichesEleves {
  TNetBase* Base() override { return LaBase; }
  std::vector<std::uint32_t> ElevesSelectionnes() override { return Selection; }
  bool ModeConsultation() override { return false; }
  bool Question(const std::string&) override { return false; }
  bool GestionEleves() override { return Gestion; }
  std::uint8_t GenreAffichage() override { return 4; }
  bool SelectionAffichage() override { return !Selection.empty(); }
  std::uint8_t TypeGroupe() override { return Groupe; }
  TNetBase* LaBase = nullptr;
  std::vector<std::uint32_t> Selection;
  bool Gestion = true;
  std::uint8_t Groupe = 0;
};

class TServicesSessionsEssai : public TServicesElevesEssai {
 public:
  std::string MessageAucuneSession() override { return Session; }
  std::string Session = "FicAffRencontreAucuneSession";
};

class AffichageInfosEleveFenetreTest : public KitTest, protected TEcoleResponsables {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    MonterResponsables();
    InstallerServicesFichesEleves(&servicesEleves);
    ctx.LaBase = base;
    Affichage.Libelle = "Fiche élève";
    EnregistrerAffichagesInfosEleve(ctx);
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    hote.resize(680, 640);
    hote.show();
  }
  void TearDown() override {
    FermerAffichageFiche(Fiche.data());
    RetirerAffichagesInfosEleve();
    InstallerServicesFichesEleves(nullptr);
    DemonterResponsables();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // Built by its class name and hosted as the composition does, laid out at list size 4.
  template <class T = TFicheAffichageInfosEleve>
  T& Ouvrir(const char* classe = "TFicheAffichageInfosEleve") {
    T* f = OuvrirAffichageFiche<T>(classe, Affichage, hote, 4);
    EXPECT_NE(f, nullptr);
    Fiche = f;
    return *f;
  }
  QString Texte(const char* cle) const { return QString::fromStdString(TraduireOuCle(cle)); }

  TApplicationEssai application;
  TServicesSessionsEssai servicesEleves;
  TContexteFichesElevesEssai ctx;
  TAffichageZOKTabs Affichage{"FICHE"};
  TBVbsSkinData skin;
  TZoKPanel hote;
  QPointer<TFicheAffichageEleve> Fiche;
};

TEST_F(AffichageInfosEleveFenetreTest, SansGestionDesElevesNiPagesNiResponsables) {
  ctx.Gestion = false;
  Affichage.OngletsMemorises.SetValeur(PageResponsablesEleve);
  const std::uint32_t eleve = Eleve("MARTIN", "Léa");
  Sauver();
  ctx.Selection = {eleve};
  TFicheAffichageInfosEleve& f = Ouvrir();
  EXPECT_FALSE(f.OngletInfosEleve->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelIdentiteEleve->parentWidget(), f.PanelInfosEleve);
  EXPECT_TRUE(f.PanelIdentiteEleve->isVisibleTo(&hote));
  EXPECT_FALSE(f.PanelMessage->isVisibleTo(&hote));
  EXPECT_TRUE(IdentiteEleveHebergee()) << "the identity part whatever page was remembered";
  EXPECT_FALSE(ResponsablesEleveHeberges());
  EXPECT_EQ(FicheAffichageInfosEleveIdent()->PanelInfosEleveIdent->parentWidget(), f.PanelIdentiteEleve);
  EXPECT_EQ(f.PanelIdentiteEleve->geometry().top(), f.PanelTitre->geometry().bottom() + 1 + 3);
  EXPECT_EQ(f.PanelTitre->Caption(), QString::fromUtf8("MARTIN Léa - Fiche élève"));
  // No student: the prompt alone.
  ctx.Selection.clear();
  f.Actualiser(0);
  EXPECT_FALSE(f.PanelIdentiteEleve->isVisibleTo(&hote));
  EXPECT_TRUE(f.PanelMessage->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelMessage->Caption, Texte("FicAffInfosEleveIdentSelectionnezEleve"));
  // Managed again: the identity part back in its page.
  ctx.Gestion = true;
  ctx.Selection = {eleve};
  f.Actualiser(0);
  EXPECT_TRUE(f.OngletInfosEleve->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelIdentiteEleve->parentWidget(), f.TabIdentite);
  AttendreBaseInchangee();
}

TEST_F(AffichageInfosEleveFenetreTest, GroupeDesRencontresSansSession) {
  ctx.Groupe = TypeGroupeRENC;
  TFicheAffichageInfosEleve& f = Ouvrir();
  EXPECT_TRUE(f.PanelMessage->isVisibleTo(&hote));
  EXPECT_FALSE(f.OngletInfosEleve->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelMessage->Caption.toStdString(), "Aucune session de rencontres n'a été créée.");
  EXPECT_EQ(f.PanelMessage->geometry().top(), f.PanelTitre->geometry().bottom() + 1 + 3);
  // No session selected, then one selected: the student prompt.
  servicesEleves.Session = "FicAffRencontreAucuneSessionSelectionnee";
  f.Actualiser(0);
  EXPECT_EQ(f.PanelMessage->Caption, Texte("FicAffRencontreAucuneSessionSelectionnee"));
  servicesEleves.Session.clear();
  f.Actualiser(0);
  EXPECT_EQ(f.PanelMessage->Caption, Texte("FicAffInfosEleveIdentSelectionnezEleve"));
  // The meetings' widths.
  TInfosDisposition d;
  d.NiveauLargeur = 1;
  QSize taille;
  f.GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 345);
  ctx.Groupe = 0;
  f.GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 641);
}

TEST_F(AffichageInfosEleveFenetreTest, PageMemoriseeRouverteOuPremiere) {
  const std::uint32_t eleve = Eleve("BLANC", "Ana");
  Lier(eleve, Responsable("BLANC", "Claire"), TAccesResponsables::NumeroVide());
  Sauver();
  ctx.Selection = {eleve};
  TFicheAffichageInfosEleve& f = Ouvrir();
  EXPECT_EQ(f.TabIdentite->Caption(), Texte("FicAffInfosEleveIdentite"));
  EXPECT_EQ(f.TabResponsable->Caption(), Texte("FicAffInfosEleveResponsables"));
  EXPECT_EQ(f.OngletInfosEleve->TabIndex(), PageIdentiteEleve);
  EXPECT_TRUE(IdentiteEleveHebergee());
  // The guardians' page: the identity window given back, the guardians hosted and remembered.
  f.OngletInfosEleve->SetTabIndex(PageResponsablesEleve);
  EXPECT_FALSE(IdentiteEleveHebergee());
  ASSERT_TRUE(ResponsablesEleveHeberges());
  TFicheAffichageInfosEleveResp* responsables = FicheAffichageInfosEleveResp();
  EXPECT_EQ(responsables->PanelInfosEleveResp->parentWidget(), f.PanelResponsable);
  EXPECT_EQ(responsables->PanelInfosEleveResp->geometry(), f.PanelResponsable->rect());
  const QImage page = Rendu(hote, "AffichageInfosEleveResponsables");
  EXPECT_GT(EncreControle(page, &hote, responsables->TitreResp[0]), 20);
  EXPECT_GT(EncreControle(page, &hote, responsables->LabelPasDeResp[1]), 20) << "no second guardian";
  EXPECT_EQ(Affichage.OngletsMemorises.Valeur(), PageResponsablesEleve);
  // Left, then reopened: the guardians' page again.
  f.Reinitialiser();
  EXPECT_FALSE(ResponsablesEleveHeberges());
  FermerAffichageFiche(Fiche.data());
  TFicheAffichageInfosEleve& g = Ouvrir();
  EXPECT_EQ(g.OngletInfosEleve->TabIndex(), PageResponsablesEleve);
  EXPECT_TRUE(ResponsablesEleveHeberges());
  EXPECT_FALSE(IdentiteEleveHebergee());
  // An index that names no page: the first one.
  FermerAffichageFiche(Fiche.data());
  Affichage.OngletsMemorises.SetValeur(5);
  TFicheAffichageInfosEleve& h = Ouvrir();
  EXPECT_EQ(h.OngletInfosEleve->TabIndex(), PageIdentiteEleve);
  EXPECT_TRUE(IdentiteEleveHebergee());
  EXPECT_EQ(Affichage.OngletsMemorises.Valeur(), PageIdentiteEleve);
  AttendreBaseInchangee();
}

TEST_F(AffichageInfosEleveFenetreTest, FichePeinteIdentiteEtCaseSMSGrisee) {
  const std::uint32_t lea = Eleve("MARTIN", "Léa");
  const std::uint32_t hugo = Eleve("DUPONT", "Hugo");
  {
    TypeEleve e;
    ASSERT_TRUE(TEleve::LireArticle(base, lea, e));
    EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, "0601020304");
    EcrireTexteCourt(&e.NumeroNational, LongueurNumeroNationalEleve, "123456789AB");
    e.AvecSMS = 1;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierEleveSurCopie(base, lea, e, &r));
    Liberer(r);
  }
  Sauver();
  ctx.Selection = {lea};
  TFicheAffichageInfosEleve& f = Ouvrir();
  TFicheAffichageInfosEleveIdent* identite = FicheAffichageInfosEleveIdent();
  ASSERT_NE(identite, nullptr);
  EXPECT_EQ(identite->LabelNom->text().toStdString(), "MARTIN Léa");
  EXPECT_EQ(identite->LabelNumeroNational->text().toStdString(), "123456789AB");
  const QImage carte = Rendu(hote, "AffichageInfosEleve");
  EXPECT_GT(EncreControle(carte, &hote, f.PanelTitre->Libelle()), 20) << "the title";
  EXPECT_GT(EncreControle(carte, &hote, identite->LabelNom), 20);
  EXPECT_GT(EncreControle(carte, &hote, identite->LabelNumeroNational), 20);
  // Two students, only one consenting: the grey box, fewer inked pixels than ticked, more than clear.
  ctx.Selection = {lea, hugo};
  f.Actualiser(0);
  EXPECT_EQ(f.PanelTitre->Caption(), QString::fromUtf8("2 élèves sélectionnés - Fiche élève"));
  ASSERT_EQ(identite->CheckBoxMultiSMS->State(), cbGrayed);
  const int largeurCase = 14;
  const int grise = EncreControle(Rendu(hote, "AffichageInfosEleveSelection"), &hote, identite->CheckBoxMultiSMS, largeurCase);
  identite->CheckBoxMultiSMS->SetEtat(cbChecked);
  const int cochee = EncreControle(Rendu(hote, "AffichageInfosEleveCochee"), &hote, identite->CheckBoxMultiSMS, largeurCase);
  identite->CheckBoxMultiSMS->SetEtat(cbUnchecked);
  const int vide = EncreControle(Rendu(hote, "AffichageInfosEleveVide"), &hote, identite->CheckBoxMultiSMS, largeurCase);
  EXPECT_LT(vide, grise);
  EXPECT_LT(grise, cochee);
  AttendreBaseInchangee();
}

TEST_F(AffichageInfosEleveFenetreTest, AffichageIdentiteSeule) {
  const std::uint32_t lea = Eleve("MARTIN", "Léa");
  const std::uint32_t hugo = Eleve("DUPONT", "Hugo");
  auto& f = Ouvrir<TFicheAffichageIdentiteEleve>("TFicheAffichageIdentiteEleve");
  TInfosDisposition d;
  d.NiveauLargeur = 7;
  QSize taille;
  f.GetTailleNecessaire(d, taille);
  EXPECT_EQ(taille.width(), 900);
  EXPECT_TRUE(IdentiteEleveHebergee());
  EXPECT_FALSE(f.PanelIdentiteEleve->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelTitre->Caption(), Affichage.Libelle);
  ctx.Selection = {lea, hugo};
  f.Actualiser(0);
  EXPECT_TRUE(f.PanelIdentiteEleve->isVisibleTo(&hote));
  EXPECT_EQ(f.PanelTitre->Caption(), QString::fromUtf8("2 élèves sélectionnés")) << "without the display's name";
  ctx.Selection = {hugo};
  f.Actualiser(0);
  EXPECT_EQ(f.PanelTitre->Caption(), QString::fromUtf8("DUPONT Hugo - Fiche élève"));
  f.Reinitialiser();
  EXPECT_FALSE(IdentiteEleveHebergee());
}

// The program's context reads the students' selection as the students' list wrote it: with the
// title and creation rows fixed, the students of the selected rows, each once.
TEST_F(AffichageInfosEleveFenetreTest, ContexteDuProgrammeSurUneListeADeuxLignesFixes) {
  std::vector<std::uint32_t> eleves;
  for (const char* nom : {"DURAND", "ABEL", "CARON", "BRUN"}) eleves.push_back(Eleve(nom, "Zoé"));
  DefinirExtractionTousLesEleves(base, true);
  // Before any students' list says how its elements read, they are the students.
  TypeTableauIndices& selection = SelectionsParGenre()[GenreAffichageEleves].Selection;
  ASSERT_FALSE(SelectionsParGenre()[GenreAffichageEleves].RessourceDElement);
  (void)selection.Ajouter(eleves[3]);
  EXPECT_EQ(TContexteFichesElevesKit().ElevesSelectionnes(), std::vector<std::uint32_t>{eleves[3]});
  TContenuListeElevesRessources contenu(base);
  TReglagesListes reglages;
  TContextePeintresEssai titres;
  TFicheListeEleves liste(contenu, reglages);
  liste.ContextePeintres = &titres;
  liste.Liste()->SetBVSkinData(&skin);
  const std::vector<TColonneFicheListe> colonnes{{coleleves::Nom, 110, {}}};
  liste.EnregistrerColonnes(colonnes);
  liste.Liste()->SetFixedRows(2);
  liste.Remplir();
  ASSERT_EQ(liste.Liste()->FixedRows(), 2);
  // The second and fourth listed students (rows 2 and 4 below the fixed rows).
  liste.Liste()->SelectionnerLigne(2);
  liste.Liste()->SelectionnerLigne(4);
  liste.LireSelection(selection);
  std::vector<std::uint32_t> attendus{liste.EleveDeLigne(2 + 1), liste.EleveDeLigne(2 + 3)};
  std::sort(attendus.begin(), attendus.end());
  TContexteFichesElevesKit programme;
  EXPECT_EQ(programme.ElevesSelectionnes(), attendus);
  EXPECT_EQ(programme.Base(), nullptr) << "not the program's application";
  EXPECT_FALSE(programme.ModeConsultation());
  application.Consultation = true;
  EXPECT_TRUE(programme.ModeConsultation());
  application.Consultation = false;
  selection.Liberer();
}

}  // namespace
}  // namespace brevanor::test
