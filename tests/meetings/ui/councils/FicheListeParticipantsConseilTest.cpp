// The council participant lists built through their registration on a product base made by the
// orders, installed offscreen and painted: the teachers of the current session with their name
// and TOP in their cells, all participants through the chooser, a removal asked and answered
// through the window, and the selection given to the displays as packed staff elements.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <memory>

#include "kernel/Traduire.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/ui/councils/FicheChoixSessionConseil.h"
#include "meetings/ui/councils/FicheListeParticipantsConseil.h"
#include "meetings/ui/councils/ServicesPersonnelsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConvocationsConseil.h"
#include "ui/resources/models/ModificationsListes.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/people/Responsables.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class FicheListeParticipantsConseilTest : public EssaiSessionsConseil {
 protected:
  void SetUp() override {
    InitialiserOrdresConseilsRencontres();
    EssaiSessionsConseil::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
    EnregistrerFichesListesParticipantsConseil([this] { return Base; });
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  }
  void TearDown() override {
    Fiche.reset();
    Hote.reset();
    RetirerFichesParticipantsConseil();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiSessionsConseil::TearDown();
  }
  // Through the registration, or on the fixture's services for a list of that rank.
  void Ouvrir(const char* classe, int rang = -1) {
    Hote = std::make_unique<QWidget>();
    Hote->resize(640, 360);
    QWidget* f = rang < 0 ? ConstruireFiche(classe)
                          : new TFicheListeParticipantsConseil(Base, GenresListesParticipants()[static_cast<std::size_t>(rang)], &Services);
    Fiche.reset(dynamic_cast<TFicheListeParticipantsConseil*>(f));
    ASSERT_NE(Fiche, nullptr);
    Fiche->ListeParticipants->SetBVSkinData(&Skin);
    Fiche->PublierSelection = [this](std::uint8_t g, const std::vector<std::uint32_t>& e) {
      Publiees.push_back({g, e});
    };
    Fiche->AffichagePresent = [] { return true; };
    Fiche->Installer(Hote.get(), 0);
    Hote->show();
  }
  TBVSkinListe& Liste() { return *Fiche->ListeParticipants; }
  QRect Cellule(const char* colonne, int ligne) {
    const TRect rangee = Liste().RectangleDeCellule(0, ligne);
    const QRect r(Liste().XColonneNommee(colonne), rangee.Top, Liste().GetLargeurColonneNommee(colonne),
                  rangee.Hauteur());
    return r.translated(Liste().ListeInterne()->mapTo(Hote.get(), QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }
  static std::pair<int, int> Etendue(const QImage& image, const QRect& r, int seuil = 110) {
    int g = r.right() + 1, d = r.left();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < seuil) {
          g = std::min(g, x);
          d = std::max(d, x + 1);
        }
    return {g, d};
  }
  std::uint32_t ConseilAvecProfesseur(std::uint32_t session, std::uint32_t place, std::uint32_t duree) {
    const std::uint32_t conseil = Conseil(session, place, EC_Pose, duree);
    const std::uint32_t cible[] = {TConseilDeClasse::CoursDe(Base, conseil)};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*TEmploiDuTemps::Instance(Contexte, Base->GetNumero()),
                                                                         cible, GenreProfesseur, {}, {Professeur},
                                                                         TypeDomaineHebdomadaire::AnneeEntiere())));
    return conseil;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  TBVbsSkinData Skin;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheListeParticipantsConseil> Fiche;
  std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>> Publiees;
};

TEST_F(FicheListeParticipantsConseilTest, TheTeachersOfTheSessionShowTheirNameAndTOPInTheirCells) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  (void)ConseilAvecProfesseur(s, 0, 2);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Ouvrir("TFicheListeProfesseurConseil");
  ASSERT_FALSE(Fiche->Choix().Modele().TousActif) << "outside the tab's list display";
  // On the tab's list display, with the fixture's services.
  Services.Groupe = "CONS";
  Services.Onglet = "PROF";
  Services.Affichage = "LISTE";
  Ouvrir("TFicheListeProfesseurConseil", 0);
  ASSERT_EQ(Liste().RowCount(), 1 + 1);
  const std::uint32_t n = Fiche->RangeeDeLigne(1);
  ASSERT_NE(n, 0u);
  const std::string nom = Fiche->Contenu().NomLigne(n), top = Fiche->Contenu().TOPLigne(n);
  ASSERT_FALSE(nom.empty());
  ASSERT_FALSE(top.empty());
  const QImage image = KitTest::Rendu(*Hote, "liste-participants-conseil");
  const QFontMetrics m(Liste().ListeInterne()->font());
  const QRect cNom = Cellule("ColParticipantNom", 1);
  const auto [gn, dn] = Etendue(image, cNom);
  EXPECT_NEAR(dn - gn, m.horizontalAdvance(QString::fromStdString(nom)), 3);
  EXPECT_LT(gn - cNom.left(), 8);
  const QRect cTop = Cellule("ColParticipantTOP", 1);
  const auto [gt, dt] = Etendue(image, cTop);
  EXPECT_NEAR(dt - gt, m.horizontalAdvance(QString::fromStdString(top)), 3);
  EXPECT_LT(cTop.right() - dt, 8);  // right-aligned

  // Selecting the row gives the teacher to the displays; all participants lists every teacher.
  Liste().SelectionnerLigne(1);
  if (Liste().SurSelection) Liste().SurSelection(&Liste());
  ASSERT_FALSE(Publiees.empty());
  EXPECT_EQ(Publiees.back(), (std::pair<std::uint8_t, std::vector<std::uint32_t>>{2, {Professeur}}));
  Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
  Fiche->Actualiser(0);
  EXPECT_GT(Liste().RowCount(), 2);
  EXPECT_EQ(ContexteSessionsConseil(Base).SessionConseilCourante, 0u);
  for (int l = 1; l < Liste().RowCount(); ++l) EXPECT_EQ(Fiche->Contenu().TOPLigne(Fiche->RangeeDeLigne(l)), "");
}

TEST_F(FicheListeParticipantsConseilTest, TheStaffListRemovesTheConfirmedRowsAndPacksItsSelection) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t conseil = Conseil(s, 0, EC_Pose, 1);
  TResultatParCode* r = nullptr;
  std::uint32_t occupe = 0, libre = 0;
  ASSERT_TRUE(CreerAutreParticipantConseil(Base, "Occupe", "A", &r, 0, &occupe));
  delete r;
  r = nullptr;
  ASSERT_TRUE(CreerAutreParticipantConseil(Base, "Libre", "B", &r, 0, &libre));
  delete r;
  r = nullptr;
  ASSERT_TRUE(CreerConvocationConseil(Base, conseil, GPC_Autre, occupe, &r));
  delete r;
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Services.Groupe = "CONS";
  Services.Onglet = "PERSONNEL";
  Services.Affichage = "LISTE";
  Ouvrir("TFicheListePersonnelConseil", 1);
  const int f = Liste().FixedRows();
  ASSERT_EQ(f, 2) << "the creation row";
  ASSERT_EQ(Liste().RowCount(), f + 1) << "session mode: the convoked one only";
  // In session mode the creation row refuses, telling to choose all participants.
  ASSERT_TRUE(Liste().SurRequeteCreation);
  EXPECT_FALSE(Liste().SurRequeteCreation(&Liste(), TListCoord{1, 1}));
  ASSERT_EQ(Services.Messages.size(), 1u);
  EXPECT_EQ(Services.Messages[0], TraduireOuCle("FicheZOK_ListePersonnelConseilMessageCreation"));
  EXPECT_FALSE(Fiche->CreerPersonnel("Vidal"));
  Liste().SelectionnerLigne(f);
  if (Liste().SurSelection) Liste().SurSelection(&Liste());
  ASSERT_FALSE(Publiees.empty());
  EXPECT_EQ(Publiees.back().first, GenreSelectionPersonnels);
  EXPECT_EQ(Publiees.back().second, std::vector<std::uint32_t>{(4u << 16) | occupe});

  Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
  Fiche->Actualiser(0);
  ASSERT_EQ(Liste().RowCount(), f + 2);
  EXPECT_TRUE(Liste().SurRequeteCreation(&Liste(), TListCoord{1, 1}));
  ASSERT_TRUE(Fiche->CreerPersonnel("Vidal"));
  ASSERT_EQ(Liste().RowCount(), f + 3);
  // The free one becomes a president; the convoked one cannot.
  const TInfosListePersonnelsConseil& c = *Fiche->Personnels();
  ASSERT_TRUE(Fiche->ChangerGenrePersonnel(c.Chercher(GPC_Autre, libre)));
  EXPECT_FALSE(TAutreParticipantConseil::Existe(Base, libre));
  EXPECT_FALSE(Fiche->ChangerGenrePersonnel(Fiche->Personnels()->Chercher(GPC_Autre, occupe)));
  EXPECT_TRUE(TAutreParticipantConseil::Existe(Base, occupe));
  const QImage image = KitTest::Rendu(*Hote, "liste-personnels-conseil");
  (void)image;
  std::vector<std::uint32_t> presidents;
  for (const TLigneParticipantConseil& l : Fiche->Contenu().Lignes())
    if (l.Genre == GPC_President) presidents.push_back(Fiche->Contenu().Chercher(l.Genre, l.Numero));
  ASSERT_EQ(presidents.size(), 1u);
  EXPECT_EQ(Fiche->Contenu().TexteColonne(presidents[0], "ColParticipantAttributPdt"),
            TraduireOuCle("WinAffParticipantConseilPresident"));
  // No to both questions removes nobody; Yes to the first removes the occupied and the free.
  for (int l = f; l < Liste().RowCount(); ++l) Liste().SelectionnerLigne(l);
  Services.Reponse = false;
  Services.Questions.clear();
  Liste().SurSuppression(&Liste());
  ASSERT_EQ(Services.Questions.size(), 2u);
  EXPECT_EQ(Services.Questions[0], TraduireOuCle("WinAffParticipantConseilConfirmeSuppressionParticipantOccupeEtLibres"));
  EXPECT_TRUE(TAutreParticipantConseil::Existe(Base, occupe));
  ASSERT_EQ(Liste().RowCount(), f + 3);
  for (int l = f; l < Liste().RowCount(); ++l) Liste().SelectionnerLigne(l);
  Services.Reponse = true;
  Liste().SurSuppression(&Liste());
  EXPECT_FALSE(TAutreParticipantConseil::Existe(Base, occupe));
  EXPECT_EQ(Liste().RowCount(), f);
}

// While students are not managed and every guardian is a council one, guardians are typed on
// the creation row: in all mode the name and first name create a council guardian; in session
// mode the row asks for all participants. The teachers' list has no creation row.
TEST_F(FicheListeParticipantsConseilTest, GuardiansAreTypedOnTheCreationRowInAllMode) {
  ASSERT_FALSE(ElevesGeresConseil(Base));
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Services.Groupe = "CONS", Services.Onglet = "RESP", Services.Affichage = "LISTE";
  Ouvrir("TFicheListeResponsablesConseils", 3);
  ASSERT_TRUE(Fiche->CreationParSaisie());
  const int f = Liste().FixedRows();
  ASSERT_EQ(f, 2) << "the creation row";
  EXPECT_FALSE(Liste().SurRequeteCreation(&Liste(), TListCoord{1, 1}));
  EXPECT_FALSE(Fiche->CreerResponsable("Durand", "Léa"));
  ASSERT_FALSE(Services.Messages.empty());
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("FicheZOK_ListeResponsableConseilMessageCreation"));
  EXPECT_EQ(TAccesResponsables::Nombre(Base), 0u);
  Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
  Fiche->Actualiser(0);
  EXPECT_TRUE(Liste().SurRequeteCreation(&Liste(), TListCoord{1, 1}));
  ASSERT_TRUE(Fiche->CreerResponsable("Durand", "Léa"));
  ASSERT_EQ(Liste().RowCount(), f + 1);
  EXPECT_EQ(Fiche->Contenu().NomLigne(Fiche->RangeeDeLigne(f)), "Durand");
  EXPECT_EQ(Fiche->Contenu().PrenomLigne(Fiche->RangeeDeLigne(f)), "Léa") << "a guardian's first names";
  EXPECT_EQ(TAccesResponsables::NombreDelegues(Base), 1u);
  // The listed guardian's first names changed in place, his council flag kept.
  ASSERT_TRUE(Fiche->ModifierResponsable(Fiche->RangeeDeLigne(f), true, "Anne"));
  EXPECT_EQ(Fiche->Contenu().PrenomLigne(Fiche->RangeeDeLigne(f)), "Anne");
  EXPECT_EQ(Fiche->Contenu().NomLigne(Fiche->RangeeDeLigne(f)), "Durand");
  EXPECT_EQ(TAccesResponsables::NombreDelegues(Base), 1u);
  // His civility chosen in place; nothing chosen, nothing changes.
  const std::uint32_t civilite = CiviliteDeRang(Base, 1);
  ASSERT_NE(civilite, 0u);
  Fiche->ChoisirCivilite = [](int, std::uint32_t&) { return false; };
  EXPECT_FALSE(Fiche->ModifierCiviliteResponsable(Fiche->RangeeDeLigne(f), f));
  Fiche->ChoisirCivilite = [civilite](int, std::uint32_t& c) { return c = civilite, true; };
  ASSERT_TRUE(Fiche->ModifierCiviliteResponsable(Fiche->RangeeDeLigne(f), f));
  const std::uint32_t durand = Fiche->Contenu().Ligne(Fiche->RangeeDeLigne(f))->Numero;
  EXPECT_EQ(Fiche->Contenu().LibelleCiviliteLigne(Fiche->RangeeDeLigne(f)),
            TParticipantConseil::GetLibelleCivilite(Base, GPC_ParentDEleve, durand));
  EXPECT_FALSE(Fiche->Contenu().LibelleCiviliteLigne(Fiche->RangeeDeLigne(f)).empty());
  EXPECT_EQ(Fiche->Contenu().PrenomLigne(Fiche->RangeeDeLigne(f)), "Anne") << "the names are kept";
  EXPECT_EQ(TAccesResponsables::NombreDelegues(Base), 1u);
  (void)KitTest::Rendu(*Hote, "liste-responsables-conseil-creation");
  Ouvrir("TFicheListeProfesseurConseil", 0);
  EXPECT_FALSE(Fiche->CreationParSaisie());
  EXPECT_EQ(Liste().FixedRows(), 1);
}

// While students are not managed and every student is a delegate, the delegates' list creates
// them on its creation row in all mode and edits their names, birth date and class in place: the
// class editor moves the delegate, who stays one; once he is convoked his class is kept, the
// refusal naming it, before any choice opens.
TEST_F(FicheListeParticipantsConseilTest, DelegatesAreCreatedAndMovedToAnotherClassInTheirList) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 0;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  ASSERT_GE(ecole.Classes.size(), 2u);
  ASSERT_FALSE(ecole.Matieres.empty() || ecole.Professeurs.empty());
  Matiere = ecole.Matieres[0], Professeur = ecole.Professeurs[0];  // the councils' lessons on this school
  const std::uint32_t a = ecole.Classes[0], b = ecole.Classes[1];
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Services.Groupe = "CONS", Services.Onglet = "ELEVE", Services.Affichage = "LISTE";
  Ouvrir("TFicheListeEleveConseil", 2);
  ASSERT_TRUE(Fiche->CreationParSaisie());
  const int f = Liste().FixedRows();
  ASSERT_EQ(f, 2) << "the creation row";
  EXPECT_EQ(Liste().NumeroColonne("ColParticipantCivilite"), -1) << "a delegate has no civility";
  const TConvoqueSaisi martin{"Martin", "Lucie", Lundi - 5000, a, 0};
  EXPECT_FALSE(Fiche->CreerDelegue(martin));
  ASSERT_FALSE(Services.Messages.empty());
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("FicheZOK_ListeEleveConseilMessageCreation"));
  EXPECT_EQ(TEleve::Nombre(Base), 0u);
  Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
  Fiche->Actualiser(0);
  ASSERT_TRUE(Fiche->CreerDelegue(martin)) << (Services.Messages.empty() ? "" : Services.Messages.back());
  ASSERT_EQ(Liste().RowCount(), f + 1);
  const auto rangee = [&] { return Fiche->RangeeDeLigne(f); };
  const std::uint32_t eleve = Fiche->Contenu().Ligne(rangee())->Numero;
  EXPECT_EQ(Fiche->Contenu().ClasseLigne(rangee()), TAccesClasses::GetNom(Base, a));
  EXPECT_FALSE(Fiche->Contenu().TexteColonne(rangee(), "ColParticipantDateNaissance").empty());
  ASSERT_TRUE(Fiche->ModifierDelegue(rangee(), TChampConvoque::Nom, {"Moreau", "", 0, 0, 0}));
  EXPECT_EQ(Fiche->Contenu().NomLigne(rangee()), "Moreau");
  EXPECT_EQ(Fiche->Contenu().PrenomLigne(rangee()), "Lucie") << "the other fields kept";

  // The class cell's editor: the class chosen moves him, still a delegate.
  const auto editerClasse = [&] {
    for (int p = 1; p <= Liste().NombreColonnesNommees(); ++p)
      if (const TColonneNommee* c = Liste().ListeInterne()->ColonneAffichee(p); c != nullptr && c->Nom == "ColParticipantClasse") {
        ASSERT_TRUE(c->Rappel) << "the class is edited in place";
        bool continuer = false;
        TypeToucheDeValidation touche = tvAucune;
        c->Rappel(Liste().ListeInterne(), p, f, continuer, touche);
        return;
      }
    ADD_FAILURE() << "no class column";
  };
  int choix = 0;
  Fiche->ChoisirClasse = [&](std::uint32_t& classe) { return ++choix, classe = b, true; };
  editerClasse();
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, eleve), b);
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, eleve, e));
  EXPECT_EQ(e.EstDelegue, 1);
  EXPECT_EQ(LireTexteCourt(&e.Nom), "Moreau");
  EXPECT_EQ(Fiche->Contenu().ClasseLigne(rangee()), TAccesClasses::GetNom(Base, b));
  (void)KitTest::Rendu(*Hote, "liste-delegues-conseil");

  // Convoked: the class stays, the message names it, nothing is chosen.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerConvocationConseil(Base, Conseil(s, 0, EC_Pose, 1), GPC_Eleve, eleve, &r));
  delete r;
  Fiche->Actualiser(0);
  Fiche->ChoisirClasse = [&](std::uint32_t& classe) { return ++choix, classe = a, true; };
  Services.Messages.clear();
  editerClasse();
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, eleve), b);
  ASSERT_EQ(Services.Messages.size(), 1u);
  EXPECT_EQ(Services.Messages[0], MessageClasseRefusee(Base, b));
  EXPECT_FALSE(Fiche->ModifierDelegue(rangee(), TChampConvoque::Classe, {"", "", 0, a, 0}));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, eleve), b);
}

// While students are managed, a delegate's birth date and class are the school's, not edited
// here: their cells have the skin's list background; a selected row, the setting off or
// consultation paint them as the list does (white, or the selection).
TEST_F(FicheListeParticipantsConseilTest, AManagedDelegatesDateAndClassHaveTheListsBackground) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 1;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  Matiere = ecole.Matieres[0], Professeur = ecole.Professeurs[0];
  TNetBaseZoK& zok = dynamic_cast<TNetBaseZoK&>(*Base);
  const auto gerer = [&](bool geres) {
    ASSERT_TRUE(EssayerDansTransaction(Base, [&] { return ReglageReussi(SetGestionEleves(Contexte, zok.Infos(), geres)); }));
    ASSERT_EQ(ElevesGeresConseil(Base), geres);
  };
  gerer(true);
  ContexteSessionsConseil(Base).SessionConseilCourante = Session("Hiver", Lundi, Lundi + 4);
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Services.Groupe = "CONS", Services.Onglet = "ELEVE", Services.Affichage = "LISTE";
  Ouvrir("TFicheListeEleveConseil", 2);
  Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
  Fiche->Actualiser(0);
  Fiche->ChoisirEleve = [](const std::vector<std::uint32_t>& eleves, std::uint32_t& choisi) {
    return !eleves.empty() && (choisi = eleves.front(), true);
  };
  ASSERT_TRUE(Fiche->DesignerDelegue());
  const int f = Liste().FixedRows();
  ASSERT_EQ(Liste().RowCount(), f + 1);
  Liste().ListeInterne()->ViderSelection();
  const QColor fond = VersQColor(TBVSkinListe::CouleurFondSkinListe(Liste().ListeInterne()));
  ASSERT_NE(fond, QColor(Qt::white)) << "the skin's list background shows";
  // A point of each cell beyond its left-aligned text.
  const auto vide = [&](const char* colonne) {
    const QRect r = Cellule(colonne, f);
    return QPoint(r.right() - 3, r.center().y());
  };
  const auto couleurs = [&](const char* image) {
    const QImage i = KitTest::Rendu(*Hote, image);
    return std::array<QColor, 3>{i.pixelColor(vide("ColParticipantDateNaissance")), i.pixelColor(vide("ColParticipantClasse")),
                                 i.pixelColor(vide("ColParticipantNom"))};
  };
  std::array<QColor, 3> c = couleurs("liste-delegues-conseil-geres");
  EXPECT_EQ(c[0], fond) << "birth date";
  EXPECT_EQ(c[1], fond) << "class";
  EXPECT_NE(c[2], fond) << "the name keeps the list's";
  Liste().CliquerLigne(1);
  ASSERT_TRUE(Liste().ListeInterne()->LigneEstSelectionnee(1));
  c = couleurs("liste-delegues-conseil-geres-selection");
  EXPECT_NE(c[0], fond);
  EXPECT_EQ(c[0], c[2]) << "selected: the selection's colour";
  Liste().ListeInterne()->ViderSelection();
  Services.Consulte = true;
  c = couleurs("liste-delegues-conseil-consultation");
  EXPECT_EQ(c[0], QColor(Qt::white));
  EXPECT_EQ(c[1], QColor(Qt::white));
  Services.Consulte = false;
  gerer(false);
  Fiche->Actualiser(0);
  c = couleurs("liste-delegues-conseil-non-geres");
  EXPECT_EQ(c[0], QColor(Qt::white));
  EXPECT_EQ(c[1], QColor(Qt::white));
}

// While some students are not delegates, the delegates' creation row designates one of them
// (refused in session mode); the chosen student is listed as a delegate, and once every student
// is one the row types new delegates again.
TEST_F(FicheListeParticipantsConseilTest, TheDelegatesCreationRowDesignatesAStudentNotDelegate) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 1;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  Matiere = ecole.Matieres[0], Professeur = ecole.Professeurs[0];
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Services.Groupe = "CONS", Services.Onglet = "ELEVE", Services.Affichage = "LISTE";
  Ouvrir("TFicheListeEleveConseil", 2);
  ASSERT_FALSE(Fiche->CreationParSaisie());
  ASSERT_TRUE(Fiche->Designation());
  EXPECT_EQ(Liste().FixedRows(), 2) << "the creation row";
  std::vector<std::uint32_t> offerts;
  Fiche->ChoisirEleve = [&](const std::vector<std::uint32_t>& eleves, std::uint32_t& choisi) {
    offerts = eleves;
    return !eleves.empty() && (choisi = eleves.front(), true);
  };
  EXPECT_FALSE(Fiche->DesignerDelegue());
  EXPECT_TRUE(offerts.empty()) << "session mode chooses nobody";
  ASSERT_FALSE(Services.Messages.empty());
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("FicheZOK_ListeEleveConseilMessageCreation"));
  Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
  Fiche->Actualiser(0);
  const int f = Liste().FixedRows();
  ASSERT_EQ(Liste().RowCount(), f) << "no delegate yet";
  for (std::size_t k = 0; k < ecole.Classes.size(); ++k) {
    ASSERT_TRUE(Fiche->DesignerDelegue()) << k;
    EXPECT_EQ(offerts.size(), ecole.Classes.size() - k);
  }
  EXPECT_EQ(Liste().RowCount(), f + static_cast<int>(ecole.Classes.size()));
  EXPECT_FALSE(Fiche->Designation()) << "every student is a delegate: typed again";
  EXPECT_TRUE(Fiche->CreationParSaisie());
}

// While some guardians are not council ones, or students are managed, the guardians' creation
// row designates the guardians chosen (a new one may be entered only while students are not
// managed) by one order; session mode chooses nobody.
TEST_F(FicheListeParticipantsConseilTest, TheGuardiansCreationRowDesignatesTheGuardiansChosen) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 1;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  ASSERT_GE(ecole.Responsables.size(), 3u);
  Matiere = ecole.Matieres[0], Professeur = ecole.Professeurs[0];
  ASSERT_FALSE(ElevesGeresConseil(Base));
  ContexteSessionsConseil(Base).SessionConseilCourante = Session("Hiver", Lundi, Lundi + 4);
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Services.Groupe = "CONS", Services.Onglet = "RESP", Services.Affichage = "LISTE";
  Ouvrir("TFicheListeResponsablesConseils", 3);
  ASSERT_FALSE(Fiche->CreationParSaisie()) << "some guardians are not council ones";
  ASSERT_TRUE(Fiche->Designation());
  EXPECT_EQ(Liste().FixedRows(), 2) << "the creation row";
  std::vector<bool> creations;
  std::vector<std::uint32_t> choix;
  Fiche->ChoisirResponsables = [&](bool creation, std::vector<std::uint32_t>& choisis) {
    creations.push_back(creation);
    choisis = choix;
    return !choisis.empty();
  };
  choix = {ecole.Responsables[0]};
  EXPECT_FALSE(Fiche->DesignerResponsables());
  EXPECT_TRUE(creations.empty()) << "session mode chooses nobody";
  ASSERT_FALSE(Services.Messages.empty());
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("FicheZOK_ListeResponsableConseilMessageCreation"));
  Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
  Fiche->Actualiser(0);
  const int f = Liste().FixedRows();
  ASSERT_EQ(Liste().RowCount(), f) << "no council guardian yet";
  // Two chosen, one of them twice: both designated, each once, the entry of a new one allowed.
  choix = {ecole.Responsables[1], ecole.Responsables[0], ecole.Responsables[1]};
  ASSERT_TRUE(Fiche->DesignerResponsables());
  EXPECT_EQ(creations, std::vector<bool>{true});
  EXPECT_EQ(TAccesResponsables::NombreDelegues(Base), 2u);
  EXPECT_EQ(Liste().RowCount(), f + 2);
  // Nothing chosen changes nothing.
  choix.clear();
  EXPECT_FALSE(Fiche->DesignerResponsables());
  EXPECT_EQ(TAccesResponsables::NombreDelegues(Base), 2u);
  // Students managed: the choice never offers a new guardian.
  TNetBaseZoK& zok = dynamic_cast<TNetBaseZoK&>(*Base);
  ASSERT_TRUE(EssayerDansTransaction(Base, [&] { return ReglageReussi(SetGestionEleves(Contexte, zok.Infos(), true)); }));
  Fiche->Actualiser(0);
  ASSERT_TRUE(Fiche->Designation());
  choix = {ecole.Responsables[2]};
  ASSERT_TRUE(Fiche->DesignerResponsables());
  EXPECT_EQ(creations.back(), false);
  EXPECT_EQ(TAccesResponsables::NombreDelegues(Base), 3u);
  EXPECT_EQ(Liste().RowCount(), f + 3);
}

// With students not managed and every guardian a council one, removing guardians asks first;
// No keeps their convocations, Yes takes them out of the councils.
TEST_F(FicheListeParticipantsConseilTest, RemovingEveryCouncilGuardianAsksFirst) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t conseil = Conseil(s, 0, EC_Pose, 1);
  std::string message;
  std::uint32_t responsable = 0;
  ASSERT_TRUE(CreerResponsableConseil(Base, {"Martin", "Paul", 0, 0, 0}, responsable, message)) << message;
  ASSERT_FALSE(ElevesGeresConseil(Base));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerConvocationConseil(Base, conseil, GPC_ParentDEleve, responsable, &r));
  delete r;
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  ContexteSessionsConseil(Base).TousLesParticipants = false;
  Ouvrir("TFicheListeResponsablesConseils", 3);
  const int f = Liste().FixedRows();
  ASSERT_EQ(Liste().RowCount(), f + 1);
  const std::string question = TraduireOuCle("AffZOK_ResponsablesConseilsConfirmSuppression");
  for (const bool oui : {false, true}) {
    Services.Questions.clear();
    Services.Reponse = oui;
    Liste().SelectionnerLigne(f);
    Liste().SurSuppression(&Liste());
    ASSERT_FALSE(Services.Questions.empty());
    EXPECT_EQ(Services.Questions[0], question);
    EXPECT_EQ(TConvocationConseil::DeParticipant(Base, GPC_ParentDEleve, responsable).empty(), oui);
  }
  // Every guardian of the base was a council one and students are not managed: taken off the
  // councils, the guardian goes with his convocations.
  EXPECT_FALSE(TAccesResponsables::Existe(Base, responsable));
}

// The creation row has a long caption and a short one for a narrow list, both from the
// dictionary: in session mode they tell to choose all participants, in all mode they invite to
// create, and for managed students to designate a delegate.
TEST_F(FicheListeParticipantsConseilTest, TheCreationRowCaptionsHaveAShortFormForANarrowList) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 1;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  ContexteSessionsConseil(Base).SessionConseilCourante = Session("Hiver", Lundi, Lundi + 4);
  const auto libelles = [this] {
    const TZoKStringList* l = Liste().ListeInterne();
    return std::pair{l->LibelleCreationCourt.toStdString(), l->LibelleCreationLong.toStdString()};
  };
  const auto tous = [this] {
    Fiche->Choix().RadioButtonTous->OnClick(Fiche->Choix().RadioButtonTous);
    Fiche->Actualiser(0);
  };
  struct Cas {
    const char* Classe;
    int Rang;
    const char* Onglet;
    const char *SessionCourt, *SessionLong, *TousCourt, *TousLong;
  };
  for (const Cas& c : {Cas{"TFicheListePersonnelConseil", 1, "PERSONNEL", "FicheZOK_ListePersonnelConseilMessageCreationCourt",
                           "FicheZOK_ListePersonnelConseilMessageCreation", "FicheZOK_ListePersonnelConseilCreationCourt",
                           "FicheZOK_ListePersonnelConseilCreationLong"},
                       Cas{"TFicheListeResponsablesConseils", 3, "RESP",
                           "FicheZOK_ListeResponsableConseilMessageCreationCourt",
                           "FicheZOK_ListeResponsableConseilMessageCreation",
                           "FicheZOK_ListeResponsableConseilCreationCourt", "FicheZOK_ListeResponsableConseilCreationLong"},
                       Cas{"TFicheListeEleveConseil", 2, "ELEVE", "FicheZOK_ListeEleveConseilMessageCreationCourt",
                           "FicheZOK_ListeEleveConseilMessageCreation", "FicheZOK_ListeEleveConseilCreationCourt",
                           "FicheZOK_ListeEleveConseilCreationLong"}}) {
    SCOPED_TRACE(c.Classe);
    ContexteSessionsConseil(Base).TousLesParticipants = false;
    Services.Groupe = "CONS", Services.Onglet = c.Onglet, Services.Affichage = "LISTE";
    Ouvrir(c.Classe, c.Rang);
    ASSERT_EQ(Liste().FixedRows(), 2) << "the creation row";
    EXPECT_EQ(libelles(), (std::pair{TraduireOuCle(c.SessionCourt), TraduireOuCle(c.SessionLong)}));
    EXPECT_NE(libelles().first, libelles().second);
    tous();
    EXPECT_EQ(libelles(), (std::pair{TraduireOuCle(c.TousCourt), TraduireOuCle(c.TousLong)}));
    EXPECT_NE(libelles().first, c.TousCourt) << "a dictionary text, not its key";
  }
  TNetBaseZoK& zok = dynamic_cast<TNetBaseZoK&>(*Base);
  ASSERT_TRUE(EssayerDansTransaction(Base, [&] { return ReglageReussi(SetGestionEleves(Contexte, zok.Infos(), true)); }));
  Fiche->Actualiser(0);
  ASSERT_TRUE(Fiche->Designation());
  EXPECT_EQ(libelles(), (std::pair<std::string, std::string>{"Désigner un délégué", "Cliquez ici pour désigner un délégué"}));
}

// The civility dialog of the lists has its own caption and cancel button over the civilities.
TEST_F(FicheListeParticipantsConseilTest, TheCivilityDialogHasTheListsCaptions) {
  TContexteModificationsListes k;
  k.Base = Base;
  const TChoixListe choix = ChoixCivilitesParticipants(k);
  EXPECT_EQ(choix.Legende, "Civilités");
  EXPECT_EQ(choix.Annuler, "Fermer");
  ASSERT_EQ(choix.Colonnes.size(), 1u);
  EXPECT_EQ(choix.Colonnes[0].Largeur, 140);
  EXPECT_EQ(TraduireOuCle("AffZOK_ParticipantsConseilsDateNaissance"), "Date de naissance");
}

}  // namespace
}  // namespace brevanor::test
