// The room list's editing actions on a school built through the orders (a group of three rooms,
// two plain rooms, a few courses): the capacity and number-of-rooms checks with their messages,
// the creation row, the deletion of rooms and groups with their refusals, and the freeing of
// rooms from their courses in one transaction.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/courses/Cours.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/Commun.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/EditionSalles.h"
#include "ui/resources/ListeSalles.h"
#include "ui/resources/models/ListeSalles.h"

namespace brevanor::test {
namespace {

constexpr std::uint8_t genreSalle = 4;

class TFauxServicesSalles : public IServicesEditionSalles {
 public:
  std::vector<std::uint32_t> Selection, Liste, Reselectionnees, Modifiees;
  std::vector<std::string> Appels;
  std::vector<std::uint32_t> SallesSelectionnees() override { return Selection; }
  std::vector<std::uint32_t> SelectionListeSalles() override { return Liste; }
  void SelectionnerSalles(const std::vector<std::uint32_t>& s) override { Reselectionnees = s; }
  void ActualiserAffichages(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) override {
    Appels.push_back("affichages " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
  }
  void ActualiserListe() override { Appels.push_back("liste"); }
  void SignalerModification() override { Appels.push_back("modification"); }
  void SalleModifiee(std::uint32_t s) override { Modifiees.push_back(s); }
  void Bip() override { Appels.push_back("bip"); }
};

std::string traduire(std::string_view cle) {
  static const std::map<std::string, std::string, std::less<>> textes{
      {"WinAffSalleCapaciteSalleFonctionGroupe_SD", "%s < %d"},
      {"WinAffSalleSuppressionImpossibleUneSalleUnReferencement_S", "%s: $1"},
      {"WinAffSalleRefSalleParRelationCoursRessourceDeCours", "des cours"},
      {"WinAffSalleConfirmationSuppressionAutresSalles_D", "les %d autres ?"},
      {"WinAffSalleConfirmationSuppressionUnGroupeDeSalles_S", "le groupe %s ?"},
  };
  const auto it = textes.find(cle);
  return it != textes.end() ? it->second : std::string(cle);
}

class EditionSallesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier.filePath("salles.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(8, 2, 3, 2, 5);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 3;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    S = Ecole.Salles;
    G = Ecole.GroupesDeSalles.front();
    K.Base = Base;
    K.Services = &Services;
    K.Traduction = &traduire;
    K.EmploiDuTemps = TEmploiDuTemps::Instance(Contexte, 0);
    ASSERT_NE(K.EmploiDuTemps, nullptr);
    ReinitialiserTriSalles();
  }
  void Capacite(std::uint32_t salle, std::uint32_t capacite) {
    ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(salle));
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierCapaciteSalle(Base, capacite, &r)) << essai::detail::ecoleOrdresTexte(r);
  }
  std::vector<std::uint32_t> Relations(std::uint32_t salle) {
    return TRelationCoursRessource::RelationsDeRessource(Base, genreSalle, salle);
  }
  // Takes the room out of its courses through the timetable facade.
  void Vider(std::uint32_t salle) {
    for (std::uint32_t r : Relations(salle))
      ASSERT_EQ(SetDomaineRelationCoursRessource(*K.EmploiDuTemps, r, TypeDomaineHebdomadaire{}, {}), 0u);
    ASSERT_TRUE(Relations(salle).empty());
  }

  QTemporaryDir Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::vector<std::uint32_t> S;
  std::uint32_t G = 0;
  TFauxServicesSalles Services;
  TContexteEditionSalles K;
};

TEST_F(EditionSallesTest, AMembersCapacityBelowItsGroupsIsRefusedWithTheGroupsCapacity) {
  Capacite(G, 30);
  TEnregistreurMessages messages;
  EXPECT_FALSE(SaisirCapaciteSalle(K, S[0], "20"));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, "WinAffSalleModificationImpossible");
  EXPECT_EQ(messages.Messages[0].Texte, "S1 < 30");
  EXPECT_EQ(TAccesSalles::GetCapacite(Base, S[0]), 0u);
  // At or above the group's: written, the displays refreshed; a pending sort on that column.
  EtatTriSalles().CritereTri = ColSalleEff;
  EXPECT_TRUE(SaisirCapaciteSalle(K, S[0], " 35 "));
  EXPECT_EQ(TAccesSalles::GetCapacite(Base, S[0]), 35u);
  EXPECT_TRUE(EtatTriSalles().TriEnAttente);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"affichages 1000"}));
  // No number, or more than three digits: nothing.
  EXPECT_FALSE(SaisirCapaciteSalle(K, S[0], "1000"));
  EXPECT_FALSE(SaisirCapaciteSalle(K, S[0], "x"));
  EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST_F(EditionSallesTest, TheNumberOfRoomsIsCheckedAndNotEditableForAMemberRoom) {
  TEnregistreurMessages messages;
  EXPECT_FALSE(SaisirNombreSalles(K, G, "0"));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, "WinAffSalleModificationImpossible");
  EXPECT_EQ(messages.Messages[0].Texte, "WinAffSalleModificationImpossibleNombreSallesNul");
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(Base, G), 3u);
  // A plain room in a group: no editable number, nothing asked; three digits never typed.
  EXPECT_FALSE(NombreSallesEditable(Base, S[0]));
  EXPECT_TRUE(NombreSallesEditable(Base, G));
  EXPECT_FALSE(SaisirNombreSalles(K, S[0], "2"));
  EXPECT_FALSE(SaisirNombreSalles(K, G, "101"));
  EXPECT_EQ(messages.Messages.size(), 1u);
  TLigneColonnesSalles l{Base, S[0], LigneSalleMembre, 1};
  EXPECT_TRUE(ColonneSalleNonModifiable(l, ColSalleNb));
  EXPECT_TRUE(ColonneSalleNonModifiable(l, ColSalleSite));
  EXPECT_FALSE(ColonneSalleNonModifiable(l, ColSalleEff));
  // Below the group's members: refused with its text.
  EXPECT_FALSE(SaisirNombreSalles(K, G, "2"));
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_NE(messages.Messages[1].Texte.find("WinAffSalleModificationImpossible"), std::string::npos);
  // More: written, the caches refreshed.
  EXPECT_TRUE(SaisirNombreSalles(K, G, "4"));
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(Base, G), 4u);
  EXPECT_EQ(Services.Appels.back(), "affichages 1010");
}

TEST_F(EditionSallesTest, ASetsCapacityLeavesTheRefusedRoomsOutAndNamesThem) {
  Capacite(G, 30);
  {
    // Both members below the group's: one kind refused, nothing left, the notice alone.
    TEnregistreurMessages messages;
    EXPECT_FALSE(ModifierCapaciteSelectionSalles(K, {S[0], S[1]}, 20));
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Titre, "WinAffSalleModificationImpossible");
    EXPECT_EQ(messages.Messages[0].Texte, "WinAffSalleCapaciteSalleFonctionGroupe");
  }
  {
    // One member refused, a plain room left: the refusal, then the question for the room.
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    EXPECT_TRUE(ModifierCapaciteSelectionSalles(K, {S[0], S[3]}, 20));
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, "S1 < 30\nWinAffSalleConfirmationModificationCapaciteSalleUneSalle_S");
    EXPECT_EQ(TAccesSalles::GetCapacite(Base, S[3]), 20u);
    EXPECT_EQ(TAccesSalles::GetCapacite(Base, S[0]), 0u);
  }
  // The group and its members raised together: each member after its group, all written.
  const std::vector<std::uint32_t> ordre = OrdonnerPourCapacite(Base, {S[0], G, S[1]}, 50);
  ASSERT_EQ(ordre.size(), 3u);
  EXPECT_EQ(ordre.back(), G);  // tested first, from the last
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  EXPECT_TRUE(ModifierCapaciteSelectionSalles(K, {S[0], G, S[1]}, 50));
  for (std::uint32_t s : {S[0], G, S[1]}) EXPECT_EQ(TAccesSalles::GetCapacite(Base, s), 50u) << s;
  EXPECT_EQ(Services.Modifiees.size(), 4u);
}

TEST_F(EditionSallesTest, ASetsNumberOfRoomsRefusedOfOneKindGivesItsText) {
  TEnregistreurMessages messages;
  EXPECT_FALSE(ModifierNombreSallesSelectionSalles(K, {G, S[3]}, 0));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "WinAffSalleModificationImpossibleNombreSallesNul");
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(Base, G), 3u);
}

TEST_F(EditionSallesTest, TheCreationRowMakesAnExtractedRoomListedFirst) {
  TContenuListeSalles contenu(Base);
  K.Contenu = &contenu;
  SetExtraitTousGenre(Base, genreSalle, true);
  RemplirListeSalles(contenu, ColSalleNom, 216, false);
  const std::uint32_t avant = contenu.Contenu.NombreLignes();
  EXPECT_TRUE(SaisirNomSalle(K, 0, "  Labo  "));
  ASSERT_TRUE(TAccesSalles::ChercherParNom(Base, "Labo"));
  const std::uint32_t labo = TAccesSalles::Courante(Base);
  EXPECT_TRUE(TAccesSalles::EstExtraite(Base, labo, false));
  EXPECT_EQ(contenu.Contenu.NombreLignes(), avant + 1);
  EXPECT_EQ(contenu.Contenu.RessourceALaPosition(1), labo);
  // The same name again: a beep and the message, nothing made.
  TEnregistreurMessages messages;
  EXPECT_FALSE(SaisirNomSalle(K, 0, "Labo"));
  EXPECT_FALSE(SaisirNomSalle(K, S[3], "Labo"));
  EXPECT_EQ(Services.Appels.back(), "bip");
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Texte, "FicRessoNomDejaDansListe");
  EXPECT_EQ(TAccesSalles::GetNom(Base, S[3]), "S4");
}

TEST_F(EditionSallesTest, DeletingAGroupExtractsItsFormerMembers) {
  Vider(G);
  SetExtraitTousGenre(Base, genreSalle, false);
  Services.Liste = {G};
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  EXPECT_TRUE(SupprimerSelectionSalles(K));
  ASSERT_FALSE(messages.Messages.empty());
  EXPECT_EQ(messages.Messages[0].Texte, "le groupe GS1 ?");
  EXPECT_FALSE(TAccesSalles::Existe(Base, G));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(TAccesSalles::EstExtraite(Base, S[i], false)) << i;
    EXPECT_EQ(TRelationSalles::GroupeDeSalle(Base, S[i]), 0u) << i;
  }
  EXPECT_FALSE(TAccesSalles::EstExtraite(Base, S[3], false));
  TContenuListeSalles contenu(Base);
  RemplirListeSalles(contenu, ColSalleNom, 216, false);
  EXPECT_EQ(contenu.Contenu.NombreLignes(), 3u);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"affichages 1100", "liste"}));
}

TEST_F(EditionSallesTest, DeletingTwoRoomsOneUsedByCoursesNamesItAndAsksForTheOther) {
  std::uint32_t utilisee = 0;
  for (std::uint32_t s : S)
    if (!Relations(s).empty() && TRelationSalles::GroupeDeSalle(Base, s) == 0) utilisee = s;
  ASSERT_NE(utilisee, 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSalle(Base, "Libre", &r)) << essai::detail::ecoleOrdresTexte(r);
  const std::uint32_t libre = TAccesSalles::Courante(Base);
  Services.Liste = {utilisee, libre};
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    EXPECT_FALSE(SupprimerSelectionSalles(K));
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, TAccesSalles::GetNom(Base, utilisee) + ": des cours\nles 1 autres ?");
    EXPECT_TRUE(TAccesSalles::Existe(Base, libre));
  }
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  EXPECT_TRUE(SupprimerSelectionSalles(K));
  EXPECT_FALSE(TAccesSalles::Existe(Base, libre));
  EXPECT_TRUE(TAccesSalles::Existe(Base, utilisee));
  // Only the refused room: the refusal alone, nothing asked.
  Services.Liste = {utilisee};
  TEnregistreurMessages seul;
  EXPECT_FALSE(SupprimerSelectionSalles(K));
  ASSERT_EQ(seul.Messages.size(), 1u);
  EXPECT_EQ(seul.Messages[0].Titre, "WinAffProfesseurSuppressionImpossible");
}

// The room list window's own editing context reads the displays: the deletion takes the room
// genre's kept list selection, and rooms left unchanged become the genre's selection again.
TEST_F(EditionSallesTest, TheRoomListsEditionReadsAndGivesBackTheRoomGenresSelection) {
  std::uint32_t utilisee = 0;
  for (std::uint32_t s : S)
    if (!Relations(s).empty() && TRelationSalles::GroupeDeSalle(Base, s) == 0) utilisee = s;
  ASSERT_NE(utilisee, 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSalle(Base, "Libre", &r)) << essai::detail::ecoleOrdresTexte(r);
  const std::uint32_t libre = TAccesSalles::Courante(Base);
  // The room list window as the list forms derive it, without a list control of its own.
  struct TFenetreSalles : TCustomFicheListeSalles {
    using TCustomFicheListeSalles::TCustomFicheListeSalles;
    TBVSkinListe* Liste() override { return nullptr; }
    void Placer(const TInfosDisposition&, TRect&) override {}
  } fenetre(Base);
  fenetre.Edition.Traduction = &traduire;
  TypeInfosListe& salles = SelectionsParGenre()[EntreeSelectionsSalles];
  (void)salles.SelectionReference.Ajouter(libre);
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    EXPECT_TRUE(SupprimerSelectionSalles(fenetre.Edition));
    EXPECT_EQ(messages.Messages.size(), 1u);
  }
  EXPECT_FALSE(TAccesSalles::Existe(Base, libre));
  TEnregistreurMessages avis;
  ReselectionnerEchecsSalles(fenetre.Edition, {utilisee});
  EXPECT_EQ(std::vector<std::uint32_t>(salles.Selection.Elements(), salles.Selection.Elements() + salles.Selection.Nombre()),
            std::vector<std::uint32_t>{utilisee});
  salles = TypeInfosListe{};
}

TEST_F(EditionSallesTest, FreeingARoomTakesItOutOfEveryCourseOnEveryWeek) {
  std::uint32_t salle = 0;
  std::size_t plus = 0;
  for (std::uint32_t s : S)
    if (Relations(s).size() > plus) plus = Relations(s).size(), salle = s;
  ASSERT_NE(salle, 0u);
  std::vector<std::uint32_t> cours;
  for (std::uint32_t r : Relations(salle)) cours.push_back(TRelationCoursRessource::GetNumeroCours(Base, r));
  Services.Selection = {salle};
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    EXPECT_FALSE(LibererSalles(K));
    EXPECT_EQ(Relations(salle).size(), plus);
  }
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  EXPECT_TRUE(LibererSalles(K));
  EXPECT_TRUE(Relations(salle).empty());
  for (std::uint32_t c : cours)
    EXPECT_FALSE(TRelationCoursRessource::ChercherParRessourceEtCours(Base, genreSalle, salle, c)) << c;
  EXPECT_EQ(Services.Modifiees, (std::vector<std::uint32_t>{salle}));
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"modification", "liste"}));
}

// A refused relation (its weeks closed) after others were emptied: every change is rolled back,
// the refusal shown, and the room keeps all its courses.
TEST_F(EditionSallesTest, AFreeingRefusedOnOneCourseIsRolledBackWhole) {
  std::uint32_t salle = 0;
  for (std::uint32_t s : S)
    if (Relations(s).size() >= 2) salle = s;
  ASSERT_NE(salle, 0u);
  const std::vector<std::uint32_t> avant = Relations(salle);
  // The first relation over weeks 1 to 10 only; weeks 20 to 30 closed for every course.
  ASSERT_EQ(SetDomaineRelationCoursRessource(*K.EmploiDuTemps, avant[0], TypeDomaineHebdomadaire::Intervalle(1, 10), {}), 0u);
  ASSERT_EQ(Relations(salle), avant);
  TParametresEvaluation* p = ParametresEvaluation(Base);
  ASSERT_NE(p, nullptr);
  for (std::uint32_t r : avant) {
    const std::int32_t rang = TCours::RangCalendrier(Base, TRelationCoursRessource::GetNumeroCours(Base, r));
    ASSERT_GE(rang, 0);
    if (p->SemainesCloturees.size() <= static_cast<std::size_t>(rang)) p->SemainesCloturees.resize(rang + 1);
    p->SemainesCloturees[static_cast<std::size_t>(rang)] = TypeDomaineHebdomadaire::Intervalle(20, 30);
  }
  Services.Selection = {salle};
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  EXPECT_FALSE(LibererSalles(K));
  EXPECT_EQ(Relations(salle), avant);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[1].Texte, "WinAffSalleEchecModificationSalleCourante_S");
  EXPECT_TRUE(Services.Modifiees.empty());
}

}  // namespace
}  // namespace brevanor::test
