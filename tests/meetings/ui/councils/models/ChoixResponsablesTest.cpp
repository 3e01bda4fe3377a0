// Guardians matched as homonyms for councils, on a school with students and guardians built
// through the orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meetings/ui/councils/models/ChoixResponsables.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/orders/ResultatParCode.h"
#include "containers/ArraysValeurs.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/models/EditeurPersonnesConseil.h"
#include "meetings/ui/councils/models/EditionFicheConseils.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"

namespace brevanor {
namespace {

// Follows guardians from the search for a name to their removal from the people of a council:
// matching, the box shown for one guardian, the grouped selection, and a removal that spares
// convoked people. SetUp builds a small school with three students per class on the Base prepared
// by the parent fixture, then points the inherited Matiere and Professeur at that school. The
// tests create guardians with Responsable and compare their ids, sorting them where the order is
// not what is checked.
class ChoixResponsables : public test::EssaiSessionsConseil {
 protected:
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.Matieres = 1;
    d.ElevesParClasse = 3;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_GE(Ecole.Eleves.size(), 3u);
    Vide = TAccesResponsables::CiviliteVide(Base);
    Matiere = Ecole.Matieres[0];
    Professeur = Ecole.Professeurs[0];
  }
  // The new guardian's id is taken from the cursor of the guardians table, so nothing may move
  // that cursor between the creation and the last line.
  std::uint32_t Responsable(const std::string& nom, const std::string& prenoms, const std::string& adresse = {}) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsable(Base, nom, prenoms, adresse, Vide, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  }
  essai::TEcoleConstruite Ecole;
  std::uint32_t Vide = 0;
};

TEST_F(ChoixResponsables, HomonymsShareTheNameAndTheTypedFirstNamesAndCivility) {
  // Two spellings of one name, and a longer name that starts with it: a match by prefix would
  // wrongly bring in Martinez.
  const std::uint32_t paul = Responsable("Martin", "Paul"), anne = Responsable("MARTIN", "Anne");
  (void)Responsable("Martinez", "Paul");
  const auto trouves = [&](const std::string& prenoms, std::uint32_t civilite) {
    std::vector<std::uint32_t> h = HomonymesResponsable(Base, "martin", prenoms, civilite);
    std::sort(h.begin(), h.end());
    return h;
  };
  std::vector<std::uint32_t> deux = {paul, anne};
  std::sort(deux.begin(), deux.end());
  // No first name typed: every same name, case ignored; the empty civility ignores civilities.
  EXPECT_EQ(trouves("", Vide), deux);
  EXPECT_EQ(trouves("Paul", Vide), std::vector<std::uint32_t>{paul});
  EXPECT_TRUE(trouves("paul", Vide).empty()) << "first names compare exactly";
  // Another civility than theirs matches neither.
  EXPECT_TRUE(trouves("", Vide + 1).empty());
  // An empty name matches nobody, instead of matching the whole table.
  EXPECT_TRUE(HomonymesResponsable(Base, "", "", Vide).empty());
}

TEST_F(ChoixResponsables, ABoxShowsTheAddressAndTwoStudentsThenAnEllipsis) {
  const std::uint32_t g = Responsable("Durand", "Luc", "3 rue des Lilas");
  // The same guardian becomes the first guardian of three students, one more than the box names.
  for (std::size_t i = 0; i < 3; ++i) {
    const std::uint32_t fiche = TResponsablesEleve::PourEleve(Base, Ecole.Eleves[i]);
    ASSERT_NE(fiche, 0u);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierResponsablesEleveNumero(Base, fiche, "TOrdreModifierResponsable1ResponsablesEleve", g, &r))
        << (r != nullptr ? r->Message() : "");
    delete r;
  }
  const TBoiteResponsable b = BoiteResponsable(Base, g);
  EXPECT_EQ(b.Libelle, "Durand Luc");
  ASSERT_FALSE(b.Adresse.empty());
  EXPECT_EQ(b.Adresse[0], "3 rue des Lilas");
  ASSERT_EQ(b.Eleves.size(), 3u);
  EXPECT_EQ(b.Eleves[2], "   - ...");
  EXPECT_EQ(b.Eleves[0].rfind("   - ", 0), 0u);
  // Four lines of 20 plus 4 give 84, for the three student entries and one more line. Without
  // students the name and the address set the height, so an address of two lines would give 20 * 3
  // + 4 = 64.
  EXPECT_EQ(b.Hauteur(), 20 * 4 + 4);
  // A guardian without students has its left column alone.
  const TBoiteResponsable seul = BoiteResponsable(Base, Responsable("Petit", "Léa"));
  EXPECT_TRUE(seul.Eleves.empty());
  EXPECT_EQ(seul.Hauteur(), 20 * (1 + static_cast<int>(seul.Adresse.size())) + 4);
}

TEST_F(ChoixResponsables, TheSelectionGroupsByLetterOrFiltersAClassAndKeepsTheChosen) {
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(Base, Ecole.Eleves[0]);
  TSelectionResponsables s(Base);
  // Filtering on a class gives a flat list; passing 0, as below, lifts the filter and groups the
  // guardians under letter headers, which are the lines whose Responsable is 0.
  s.Remplir(classe, false);
  const std::size_t deLaClasse = s.NombreResponsables();
  ASSERT_GT(deLaClasse, 0u);
  // Flat: no header, every guardian shown, each with a student of the class.
  for (const auto* l : s.LignesAffichees()) EXPECT_NE(l->Responsable, 0u);
  EXPECT_EQ(s.LignesAffichees().size(), deLaClasse);
  // Chosen under the class filter and looked up again at the end, so the choice has to survive
  // each refill of the lines.
  const std::uint32_t choisi = s.LignesAffichees().front()->Responsable;
  s.Choisir(choisi, true);
  // Every guardian, groups closed: the headers alone are shown.
  s.Remplir(0, false);
  EXPECT_GT(s.NombreResponsables(), deLaClasse);
  ASSERT_FALSE(s.LignesAffichees().empty());
  for (const auto* l : s.LignesAffichees()) EXPECT_EQ(l->Responsable, 0u);
  const std::string lettre = s.LignesAffichees().front()->Texte;
  s.OuvrirGroupe(lettre);
  const std::size_t ouverts = s.LignesAffichees().size();
  // Counts the headers among all lines, shown or not. Closed groups display nothing but headers,
  // so a larger count means that guardians have appeared.
  const auto entetes = static_cast<std::size_t>(
      std::count_if(s.Lignes().begin(), s.Lignes().end(), [](const auto& l) { return l.Responsable == 0; }));
  EXPECT_GT(ouverts, entetes);
  s.OuvrirGroupe(lettre);
  EXPECT_EQ(s.LignesAffichees().size(), ouverts) << "an open group stays open";
  // A header comes before its guardians.
  EXPECT_EQ(s.Lignes().front().Responsable, 0u);
  s.DeployerTout(true);
  EXPECT_EQ(s.LignesAffichees().size(), s.Lignes().size());
  s.DeployerTout(false);
  EXPECT_EQ(s.Choisis(), std::vector<std::uint32_t>{choisi}) << "kept across the filter and the groups";
  s.Choisir(choisi, false);
  EXPECT_TRUE(s.Choisis().empty());
}

// Answers the edition's questions without a dialog: the texts are recorded for the test to
// examine, and Confirmer returns Reponse, which is true unless a test changes it.
struct TServicesPersonnes : IServicesEditionFicheConseils {
  bool Reponse = true;
  std::vector<std::string> Questions, Messages;
  // The comma operator records the text first and then yields Reponse as the result.
  bool Confirmer(const std::string& t) override { return Questions.push_back(t), Reponse; }
  void Message(const std::string& t) override { Messages.push_back(t); }
};

// Both guardians are made delegates but just one is convoked, so the removal has one person to
// keep and one to remove.
TEST_F(ChoixResponsables, PeopleConvokedToACouncilAreKeptAndNamedWhenRemoved) {
  InitialiserOrdresConseilsDeClasse();
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  const std::uint32_t conseil = Conseil(s, 0, EC_Pose);
  const std::uint32_t convoque = Responsable("Roux", "Marc"), libre = Responsable("Blanc", "Zoé");
  TArrayOfNumero parents;
  (void)parents.Ajouter(convoque);
  (void)parents.Ajouter(libre);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ChangerStatutDelegueTableauResponsables(Base, &parents, true, false, true, &r));
  std::uint32_t autre = 0;
  ASSERT_TRUE(CreerAutreParticipantConseil(Base, "Noir", "Eve", &r, 0, &autre));
  for (const auto& [genre, personne] : {std::pair{GPC_ParentDEleve, convoque}, std::pair{GPC_Autre, autre}})
    ASSERT_TRUE(CreerConvocationConseil(Base, conseil, genre, personne, &r));
  delete r;
  std::vector<std::uint32_t> delegues = PersonnesDeRubrique(Base, GPC_ParentDEleve, 0);
  std::sort(delegues.begin(), delegues.end());
  EXPECT_EQ(delegues, (std::vector<std::uint32_t>{std::min(convoque, libre), std::max(convoque, libre)}));

  TServicesPersonnes services;
  // Reponse is true, so convoque is kept because of the convocation and not because a confirmation
  // was declined.
  const TRetraitPersonnes retrait = RetirerPersonnesConseil(Base, GPC_ParentDEleve, {convoque, libre}, services);
  EXPECT_EQ(retrait.EnUsage, std::vector<std::uint32_t>{convoque});
  EXPECT_EQ(retrait.Retires, std::vector<std::uint32_t>{libre});
  ASSERT_EQ(services.Messages.size(), 1u);
  EXPECT_NE(services.Messages[0].find("Roux Marc"), std::string::npos) << services.Messages[0];
  EXPECT_EQ(PersonnesDeRubrique(Base, GPC_ParentDEleve, 0), std::vector<std::uint32_t>{convoque});
  EXPECT_NE(TConvocationConseil::ChercherParticipant(Base, GPC_ParentDEleve, convoque, conseil), 0u);
  // The other participant convoked stays, with nothing asked.
  services.Questions.clear();
  // Questions was cleared first, so the check after this call sees nothing that was asked earlier.
  EXPECT_TRUE(RetirerPersonnesConseil(Base, GPC_Autre, {autre}, services).Retires.empty());
  EXPECT_TRUE(services.Questions.empty());
  EXPECT_NE(TParticipantConseil::GetNom(Base, GPC_Autre, autre), "");
  // A busy guardian cannot be chosen for that council; an other participant always can.
  EXPECT_TRUE(PersonneOccupee(Base, GPC_ParentDEleve, convoque, {conseil}));
  EXPECT_FALSE(ChoixValidable(Base, GPC_ParentDEleve, {convoque}, {conseil}, false));
  EXPECT_TRUE(ChoixValidable(Base, GPC_Autre, {autre}, {conseil}, false));
  // An empty choice is refused even for the kind whose members can otherwise be chosen freely.
  EXPECT_FALSE(ChoixValidable(Base, GPC_Autre, {}, {conseil}, false));
}

TEST_F(ChoixResponsables, TheDelegatesListedAreThoseOfTheCouncilsClass) {
  TArrayOfNumero eleves;
  for (const std::uint32_t e : Ecole.Eleves) (void)eleves.Ajouter(e);
  TResultatParCode* r = nullptr;
  // Every student becomes a delegate, so it is the class that shortens the list below. The strict
  // comparison there needs students in at least two classes.
  ASSERT_TRUE(TEleve::ChangerStatutDelegueTableau(Base, &eleves, true, false, true, &r));
  delete r;
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(Base, Ecole.Eleves[0]);
  ASSERT_NE(classe, 0u);
  const std::vector<std::uint32_t> delegues = PersonnesDeRubrique(Base, GPC_Eleve, classe);
  EXPECT_FALSE(delegues.empty());
  EXPECT_LT(delegues.size(), Ecole.Eleves.size());
  for (const std::uint32_t e : delegues) EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(Base, e), classe);
}

}  // namespace
}  // namespace brevanor
