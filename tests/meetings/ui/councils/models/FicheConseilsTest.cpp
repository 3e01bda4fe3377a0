// The council card's rules and its changes of the selected councils, on product bases built
// through the orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/models/EditionFicheConseils.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "meetings/ui/councils/models/FicheConseils.h"
#include "model/councils/CoursConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {
namespace {

// Runs one table row per section of the card through the three rule functions. RequeteEdition
// takes the section, the column (0 for the marker, 1 for the name), whether the row is a header,
// the number of selected councils and whether the card is in consultation.
TEST(FicheConseils, EachSectionOffersPlusAndAnswersClicksByItsRule) {
  struct Cas {
    std::uint8_t rubrique;
    bool plusVide, plusRempli;
    // A click on an element's name, on its marker, with one and with two councils.
    TRequeteFicheConseils nomUn, marqueurUn, nomDeux;
  };
  using R = TRequeteFicheConseils;
  // President and room offer the plus only while empty, the four lists always, the main teacher
  // and the class never. Delegates and parents answer a click with one council but not with two,
  // whereas teachers and others stay editable for several.
  const Cas cas[] = {
      {RFC_President, true, false, R::Editer, R::Editer, R::Editer},
      {RFC_ProfPrincipal, false, false, R::Rien, R::BasculerObligatoire, R::Rien},
      {RFC_Professeurs, true, true, R::Editer, R::BasculerObligatoire, R::Editer},
      {RFC_Classe, false, false, R::Rien, R::Rien, R::Rien},
      {RFC_Delegues, true, true, R::Editer, R::Editer, R::Rien},
      {RFC_Parents, true, true, R::Editer, R::Editer, R::Rien},
      {RFC_Autres, true, true, R::Editer, R::Editer, R::Editer},
      {RFC_Salle, true, false, R::Editer, R::Editer, R::Editer},
  };
  for (const Cas& c : cas) {
    // The table of sections is indexed by the RFC_ value itself, so its order must match those
    // constants. The trace puts the section's title key in each failure of the loop.
    SCOPED_TRACE(RubriquesFicheConseils[c.rubrique].CleTitre);
    EXPECT_EQ(PlusVisible(c.rubrique, 0), c.plusVide);
    // Two elements stand for a filled section.
    EXPECT_EQ(PlusVisible(c.rubrique, 2), c.plusRempli);
    EXPECT_EQ(RequeteEdition(c.rubrique, 1, false, 1, false), c.nomUn);
    EXPECT_EQ(RequeteEdition(c.rubrique, 0, false, 1, false), c.marqueurUn);
    EXPECT_EQ(RequeteEdition(c.rubrique, 1, false, 2, false), c.nomDeux);
    // Consultation and an empty selection answer nothing; the header row never toggles.
    EXPECT_EQ(RequeteEdition(c.rubrique, 0, false, 1, true), R::Rien);
    EXPECT_EQ(RequeteEdition(c.rubrique, 1, false, 0, false), R::Rien);
    // Only the toggle is excluded here: what a header row does answer is left open. The arguments
    // are those of the marker click above with the header flag set, so for both teacher sections
    // the flag alone must stop BasculerObligatoire.
    EXPECT_NE(RequeteEdition(c.rubrique, 0, true, 1, false), R::BasculerObligatoire);
    // Removal follows the section alone outside consultation: the main teacher and the class can't
    // be taken off from the card. In consultation nothing can.
    EXPECT_EQ(RetraitPermis(c.rubrique, false), c.rubrique != RFC_ProfPrincipal && c.rubrique != RFC_Classe);
    EXPECT_FALSE(RetraitPermis(c.rubrique, true));
  }
}

TEST(FicheConseils, MarkersAndNameColoursFollowTheCountsAndTheDiagnostic) {
  // Builds an element row. Obligatoire is the number of councils where the element is mandatory
  // and Presence the number where it is present, so 1 and 2 mean mandatory in one council out of
  // two.
  const auto ligne = [](std::uint8_t r, std::uint32_t obligatoire, std::uint32_t presence) {
    return TLigneFicheConseils{.Element = 5, .Rubrique = r, .Obligatoire = obligatoire, .Presence = presence};
  };
  using M = TMarqueurLigne;
  using I = TImageMarqueur;
  // Teachers have three states: mandatory in some of their councils gives the grey point, in all
  // of them the blue one, in none an empty marker.
  EXPECT_EQ(MarqueurLigne(ligne(RFC_Professeurs, 1, 2)), (M{false, I::PointGris}));
  EXPECT_EQ(MarqueurLigne(ligne(RFC_Professeurs, 2, 2)), (M{false, I::PointBleu}));
  EXPECT_EQ(MarqueurLigne(ligne(RFC_Professeurs, 0, 2)), M{});
  // For the main teacher one mandatory council out of two is enough for the blue point, where an
  // ordinary teacher would get the grey one.
  EXPECT_EQ(MarqueurLigne(ligne(RFC_ProfPrincipal, 1, 2)), (M{true, I::PointBleu}));
  EXPECT_EQ(MarqueurLigne(ligne(RFC_ProfPrincipal, 0, 2)), M{});
  // A room has its point even with a mandatory count of 0, while a class has none even with a
  // count equal to its presences. The room row left without an element, two checks below, gets no
  // marker.
  EXPECT_EQ(MarqueurLigne(ligne(RFC_Salle, 0, 1)), (M{true, I::PointBleu}));
  EXPECT_EQ(MarqueurLigne(ligne(RFC_Classe, 1, 1)), M{});
  EXPECT_EQ(MarqueurLigne(TLigneFicheConseils{.Rubrique = RFC_Salle}), M{});

  struct Cas {
    bool obligatoire;
    std::uint8_t diagnostic;
    // No value means that the diagnostic gives the name no colour of its own.
    std::optional<std::uint32_t> couleur;
  };
  // The diagnostic is a set of bits, and the same bit can weigh differently for a mandatory
  // element: 0x08 gives 204 when mandatory and 39423 when not, 0x04 gives 204 or nothing. When
  // bits of both colours are set, as in 0x05 (0x04 and 0x01), 204 wins.
  const Cas cas[] = {
      {true, 0x04, 204},   {true, 0x08, 204},   {true, 0x20, 204},  {true, 0x01, 39423},
      {true, 0x02, 39423}, {true, 0x03, 39423}, {true, 0x10, {}},   {true, 0x00, {}},
      {false, 0x01, 39423}, {false, 0x02, 39423}, {false, 0x08, 39423}, {false, 0x20, 39423},
      {false, 0x04, {}},   {false, 0x10, {}},   {true, 0x05, 204},
  };
  // The cast prints the diagnostic as a number; streamed as it is, the byte would come out as a
  // character.
  for (const Cas& c : cas) EXPECT_EQ(CouleurNomLigne(c.obligatoire, c.diagnostic), c.couleur) << int(c.diagnostic);
  // Column "3" counts presences with several councils, and for a shared room with one.
  EXPECT_TRUE(PresenceAffichee(2, false));
  // The second argument tells whether the row is a shared room, the one case where a single
  // presence is shown.
  EXPECT_FALSE(PresenceAffichee(1, false));
  EXPECT_TRUE(PresenceAffichee(1, true));
}

TEST(FicheConseils, TheMailButtonsSitLeftOfTheLegendAndAnswerThatMailMergeIsNotAvailable) {
  struct Cas {
    bool Courrier, SMS, Consultation;
    int GaucheCourrier;
  };
  // A card 300 wide, buttons 18: close at 280, legend at 259, SMS at 238.
  for (const Cas c : {Cas{true, true, false, 217}, Cas{true, false, false, 238}, Cas{false, true, true, 217}}) {
    // Positions run from the right edge: 300 - 18 - 2 = 280, then each button lies 18 + 3 = 21
    // further left, giving 259, 238 and 217. Without SMS the mail button takes the free place at
    // 238.
    const TBoutonsFicheConseils b = BoutonsFicheConseils(300, 18, c.Courrier, c.SMS, c.Consultation);
    EXPECT_EQ(b.Fermer, 280);
    EXPECT_EQ(b.Legende, 259);
    // The SMS position is the same whether or not the button is shown; AvecSMS decides that.
    // Likewise the last case still gives the mail button a position although it is absent.
    EXPECT_EQ(b.SMS, 238);
    EXPECT_EQ(b.Courrier, c.GaucheCourrier);
    EXPECT_EQ(b.AvecCourrier, c.Courrier);
    EXPECT_EQ(b.AvecSMS, c.SMS);
    EXPECT_EQ(b.Actifs, !c.Consultation);
  }
  const std::string reponse = ReponsePublipostageFicheConseils(true);
  EXPECT_NE(reponse.find("non disponible"), std::string::npos) << reponse;
  EXPECT_NE(reponse.find("SMS"), std::string::npos) << reponse;
  // The name of the requested kind must have replaced the placeholder in the translated text.
  EXPECT_EQ(reponse.find("%s"), std::string::npos) << reponse;
}

TEST(FicheConseils, TheRememberedLineIsFoundAgainByItsRankThenInItsSection) {
  // Sections of header rows only, teachers 7 and 9, rooms 9.
  const auto contenu = [](std::vector<std::uint32_t> professeurs) {
    TContenuFicheConseils c;
    // Every section starts with a header row whose element is left at its default, so the elements
    // of a section start at index 1.
    for (std::uint8_t r = 0; r < NombreRubriquesFicheConseils; ++r) c.Rubriques[r].push_back({.Rubrique = r});
    for (const std::uint32_t p : professeurs) c.Rubriques[RFC_Professeurs].push_back({.Element = p, .Rubrique = RFC_Professeurs});
    c.Rubriques[RFC_Salle].push_back({.Element = 9, .Rubrique = RFC_Salle});
    return c;
  };
  const TContenuFicheConseils avant = contenu({7, 9});
  // Ranks count from 0 over all sections, headers included: president header 0, main teacher
  // header 1, teachers header 2, teacher 7 at 3, teacher 9 at 4.
  EXPECT_EQ(RangLigneFicheConseils(avant, RFC_Professeurs, 2), 4u);
  using P = std::optional<std::pair<std::uint8_t, std::uint32_t>>;
  struct Cas {
    std::vector<std::uint32_t> Professeurs;
    TLigneRetenueFicheConseils Retenue;
    P Attendu;
    std::uint32_t Rang;
  };
  for (const Cas& c : {
           // Each case holds the teachers now listed, the remembered element with its section and
           // rank, the expected section and index, and the rank expected afterwards. Index 2 in
           // the teachers section is rank 4; with teacher 7 gone the same teacher is at index 1,
           // rank 3. Room 9 is at rank 10, after the nine rows before it.
           Cas{{7, 9}, {9, RFC_Professeurs, 4}, P{{RFC_Professeurs, 2}}, 4},  // at its rank
           Cas{{9}, {9, RFC_Professeurs, 4}, P{{RFC_Professeurs, 1}}, 3},     // moved up: looked up
           Cas{{7}, {9, RFC_Professeurs, 4}, std::nullopt, 0},                // gone: the room 9 is not him
           Cas{{7, 9}, {9, RFC_Salle, 0}, P{{RFC_Salle, 1}}, 10},            // no rank yet
           Cas{{7, 9}, {}, std::nullopt, 0},
       }) {
    // A copy is needed because the call updates the remembered line: the new rank when it is
    // found, and both rank and element set to 0 when it is not.
    TLigneRetenueFicheConseils r = c.Retenue;
    EXPECT_EQ(RestaurerLigneFicheConseils(contenu(c.Professeurs), r), c.Attendu) << c.Professeurs.size();
    EXPECT_EQ(r.Rang, c.Rang);
    EXPECT_EQ(r.Element, c.Attendu ? c.Retenue.Element : 0u);
  }
}

TEST(FicheConseils, TheCardIsSizedByItsNamesHeadAndLegendAndAvoidsTheCouncil) {
  // The arguments are the widest name, the head's width, a margin and the legend's width. A name
  // width of 40 is raised to the minimum of 88, so the list is 167 wide and the card 34 + 167 + 10
  // = 211.
  const TLargeursFicheConseils etroite = CalculerLargeursFicheConseils(40, 100, 4, 0);
  EXPECT_EQ(etroite.Liste, 18 + 88 + 41 + 15 + 3 + 2);
  EXPECT_EQ(etroite.Client, 34 + etroite.Liste + 10);
  EXPECT_EQ(etroite.Nom, 88);
  // A wide head gives its width to the name column.
  const TLargeursFicheConseils tete = CalculerLargeursFicheConseils(40, 300, 4, 0);
  // The head takes 300 plus the margin of 4 on both sides, 308, which exceeds the list's 167. The
  // difference of 141 goes to the names: 88 + 141 = 229.
  EXPECT_EQ(tete.Client, 34 + 308 + 10);
  EXPECT_EQ(tete.Nom, 88 + 308 - etroite.Liste);
  // The legend widens the card by its width, the name column unchanged.
  const TLargeursFicheConseils legende = CalculerLargeursFicheConseils(120, 100, 4, 170);
  const TLargeursFicheConseils sans = CalculerLargeursFicheConseils(120, 100, 4, 0);
  EXPECT_EQ(legende.Client - sans.Client, 170);
  EXPECT_EQ(legende.Nom, sans.Nom);
  EXPECT_EQ(sans.Nom, 120);

  // Eight lists of 15-pixel rows with their frames, one row below 2 rows, borders shared.
  const std::array<std::uint32_t, 8> lignes = {1, 2, 5, 2, 1, 1, 1, 2};
  // The third list has 5 rows but counts for 2, since a longer list can scroll. That makes 12
  // rows, 180 pixels, plus 16 of frames less 7 shared borders: 189.
  const int listes = (1 + 2 + 2 + 2 + 1 + 1 + 1 + 2) * 15 + 8 * 2 - 7;
  // The fourth argument competes with the height of the lists and what surrounds them: 189 + 1 +
  // 40 + 3 = 233 wins over 0, but 900 wins in the next check. The last 36 pixels are added in both
  // cases.
  EXPECT_EQ(HauteurMinimaleFicheConseils(lignes, 15, 40, 0, 20, 9), listes + 1 + 40 + 3 + 20 + 9 + 7);
  EXPECT_EQ(HauteurMinimaleFicheConseils(lignes, 15, 40, 900, 20, 9), 900 + 20 + 9 + 7);

  const TRectangleEcran conseil{500, 100, 600, 160};
  // The card, 200 wide, covers part of the council, so it moves to the council's left: 500 - 200 =
  // 300. In the next check the left side would give 100 - 200 = -100, off the screen, so it goes
  // to the council's right edge at 200.
  EXPECT_EQ(GaucheHorsDuConseil({550, 50, 750, 300}, conseil, 1920), 300);
  EXPECT_EQ(GaucheHorsDuConseil({50, 50, 250, 300}, {100, 100, 200, 160}, 1920), 200);
  // Placed on the right the card would end at 200 + 200 = 400, beyond a screen of 350. No value
  // therefore means either no room on both sides, as here, or no overlap to resolve, as in the
  // last check.
  EXPECT_EQ(GaucheHorsDuConseil({50, 50, 250, 300}, {100, 100, 200, 160}, 350), std::nullopt);
  EXPECT_EQ(GaucheHorsDuConseil({700, 50, 900, 300}, conseil, 1920), std::nullopt);
}

// Councils of one session at places 0 (two places), 1 and 4, each on a course of its own with
// the first teacher; presidents and a second teacher; the services answer as told.
class EditionFicheConseils : public test::EssaiSessionsConseil {
 protected:
  // Stands in for the dialogs: it records what is asked or said, counts the calls made around a
  // change and gives the answers set by the test.
  struct Services : IServicesEditionFicheConseils {
    bool Reponse = true;
    int Choix = 1;
    std::vector<std::string> Questions, Messages;
    int Avant = 0, Apres = 0;
    bool Confirmer(const std::string& t) override { return Questions.push_back(t), Reponse; }
    void Message(const std::string& t) override { Messages.push_back(t); }
    void AvantChangement() override { ++Avant; }
    void ApresChangement(const std::vector<std::uint32_t>&) override { ++Apres; }
    // Keeps the two counts as "councils/councils to un-place". The answer 0 cancels, 1 changes all
    // councils and un-places those that need it, 2 changes only the councils that need no
    // un-placing.
    int DemanderRendreObligatoire(const std::string&, std::size_t g, std::size_t f) override {
      Questions.push_back(std::to_string(g) + "/" + std::to_string(f));
      return Choix;
    }
  };
  void SetUp() override {
    EssaiSessionsConseil::SetUp();
    InitialiserOrdresConseilsDeClasse();
    s = Session("Hiver", Lundi, Lundi + 4);
    // Places matter to the tests below: a covers 0 and 1 and so overlaps b at 1, while c at 4 is
    // clear of both. A resource taken by b is therefore busy for a and free for c.
    a = Avec(Conseil(s, 0, EC_Pose, 2)), b = Avec(Conseil(s, 1, EC_Pose)), c = Avec(Conseil(s, 4, EC_Pose));
    // Takes the first existing teacher code other than the fixture's own; 0 means none was found,
    // which the assertion then reports.
    for (std::uint32_t p = 1; p < 100 && Autre == 0; ++p)
      if (p != Professeur && TAccesProfesseurs::Existe(Base, p)) Autre = p;
    ASSERT_NE(Autre, 0u);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPresidentConseil(Base, "Durand", &r, 0, &P1));
    ASSERT_TRUE(CreerPresidentConseil(Base, "Martin", &r, 0, &P2));
    // The caller owns the result an order hands back. Deleting it is harmless when it is still
    // null.
    delete r;
  }
  // The council with the first teacher, not mandatory.
  std::uint32_t Avec(std::uint32_t conseil) {
    TTransactionCoursEtRelationPourConseil relations(Base);
    // An EXPECT, because gtest's ASSERT macros return without a value and so can't be used in a
    // function that returns one. The council is handed back so that the call can wrap its
    // creation.
    EXPECT_NE(relations.CreerRelation(TConseilDeClasse::CoursDe(Base, conseil), GenreProfesseur, Professeur, false), 0u);
    return conseil;
  }
  std::uint32_t President(std::uint32_t conseil) { return CoursDuConseil(conseil).PresidentConseil; }
  // A president of 0 leaves the council without one.
  void Presider(std::uint32_t conseil, std::uint32_t president) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ModifierPresidentConseilCoursConseil(Base, TConseilDeClasse::CoursDe(Base, conseil), president, &r));
    delete r;
  }
  bool A(std::uint32_t conseil, std::uint8_t genre, std::uint32_t ressource) {
    return TRelationCoursRessource::ChercherParRessourceEtCours(Base, genre, ressource,
                                                                TConseilDeClasse::CoursDe(Base, conseil));
  }
  TBilanEditionConseils Appliquer(const std::vector<std::uint32_t>& conseils, const TOperationConseil& op) {
    return AppliquerAuxConseils(Base, conseils, "?", op, Servir);
  }
  Services Servir;
  std::uint32_t s = 0, a = 0, b = 0, c = 0, Autre = 0, P1 = 0, P2 = 0;
};

TEST_F(EditionFicheConseils, ABusyPresidentLeavesTheOverlappingCouncilAndCancelChangesNothing) {
  Presider(b, P1);
  Servir.Reponse = false;
  // With the confirmation refused, the operation must not run for either council, and
  // AvantChangement must not be called.
  EXPECT_FALSE(Appliquer({a, c}, [&](std::uint32_t k, TResultatParCode** r) {
                 return ModifierPresidentConseil(Base, k, 0, P1, r);
               }).Confirme);
  EXPECT_EQ(President(a), 0u);
  EXPECT_EQ(Servir.Avant, 0);
  Servir.Reponse = true;
  // a overlaps b, where P1 presides: a is skipped without a message, c changes.
  const TBilanEditionConseils bilan =
      Appliquer({a, c}, [&](std::uint32_t k, TResultatParCode** r) { return ModifierPresidentConseil(Base, k, 0, P1, r); });
  EXPECT_EQ(bilan.Changes, 1u);
  EXPECT_EQ(bilan.Ignores, 1u);
  EXPECT_EQ(President(a), 0u);
  EXPECT_EQ(President(c), P1);
  EXPECT_TRUE(Servir.Messages.empty());
  EXPECT_GT(CoursDuConseil(c).DerniereModif, 0.0);
  // Replacing P1 by P2 changes only the councils P1 presides.
  Appliquer({a, b, c}, [&](std::uint32_t k, TResultatParCode** r) { return ModifierPresidentConseil(Base, k, P1, P2, r); });
  // This council has no president, so there is no P1 to replace and P2 must not be added to it.
  EXPECT_EQ(President(a), 0u);
  EXPECT_EQ(President(b), P2);
  EXPECT_EQ(President(c), P2);
}

TEST_F(EditionFicheConseils, ARefusedCouncilIsUndoneWholeAndTheRefusalsAreCountedInOneMessage) {
  // The council's first order runs, then the council refuses: nothing of it stays.
  const TBilanEditionConseils bilan = Appliquer({a, c}, [&](std::uint32_t k, TResultatParCode** r) {
    // P2 presides nothing yet, so this order succeeds for both councils. For a the refusal comes
    // after a real change, which is what makes the undo visible; c shows that undoing a leaves the
    // other council's change in place.
    if (ModifierPresidentConseil(Base, k, 0, P2, r) != TIssueConseil::Change) return TIssueConseil::Refuse;
    return k == a ? TIssueConseil::Refuse : TIssueConseil::Change;
  });
  EXPECT_EQ(bilan.Refuses, 1u);
  EXPECT_EQ(President(a), 0u);
  EXPECT_EQ(President(c), P2);
  // Stops the test here if the list is empty, as the next line indexes it. The "(1)" is the number
  // of refusals.
  ASSERT_EQ(Servir.Messages.size(), 1u);
  EXPECT_NE(Servir.Messages[0].find("(1)"), std::string::npos);
  // Called once for the whole selection, not once per council.
  EXPECT_EQ(Servir.Apres, 1);
}

TEST_F(EditionFicheConseils, TeachersAreReplacedWhereTheyAreAndARoomIsReplacedOrAdded) {
  TResultatParCode* r = nullptr;
  // Leaves a as the only one of the two councils with the first teacher. The replacement must then
  // change a and not give c the new teacher.
  ASSERT_TRUE(EnleverRessourceDuConseil(Base, c, GenreProfesseur, Professeur, &r)) << (r ? r->Message() + std::to_string(r->GetCode()) : "");
  Appliquer({a, c}, [&](std::uint32_t k, TResultatParCode** x) {
    return ModifierRessourceConseil(Base, k, GenreProfesseur, Professeur, Autre, true, x);
  });
  EXPECT_TRUE(A(a, GenreProfesseur, Autre));
  EXPECT_FALSE(A(a, GenreProfesseur, Professeur));
  EXPECT_FALSE(A(c, GenreProfesseur, Autre));

  std::vector<std::uint32_t> salles;
  // Any two codes with a label will do as rooms; 0 is not tried because it means no resource in
  // the orders.
  for (std::uint32_t p = 1; p < 200 && salles.size() < 2; ++p)
    if (!TLibellesRessources(Base).LibelleRessource(GenreSalle, p, 0, 0).empty()) salles.push_back(p);
  ASSERT_EQ(salles.size(), 2u);
  // Three councils at different times, b with a room already.
  Appliquer({b}, [&](std::uint32_t k, TResultatParCode** x) {
    return ModifierRessourceConseil(Base, k, GenreSalle, 0, salles[0], false, x);
  });
  ASSERT_TRUE(A(b, GenreSalle, salles[0]));
  Presider(a, 0);
  const std::uint32_t d = Avec(Conseil(s, 6, EC_Pose));
  // The replaced resource is 0, so this is an addition for c and d, yet b must lose its earlier
  // room: a council holds one room here. Places 1, 4 and 6 don't overlap, so the same room can
  // serve all three.
  Appliquer({b, c, d}, [&](std::uint32_t k, TResultatParCode** x) {
    return ModifierRessourceConseil(Base, k, GenreSalle, 0, salles[1], true, x);
  });
  for (const std::uint32_t k : {b, c, d}) {
    EXPECT_TRUE(A(k, GenreSalle, salles[1])) << k;
    EXPECT_FALSE(A(k, GenreSalle, salles[0])) << k;
  }
  delete r;
}

TEST_F(EditionFicheConseils, MakingATeacherMandatoryUnplacesOrLeavesOutTheCouncilsHeWouldRefuse) {
  const std::uint32_t d = Avec(Conseil(s, 6, EC_Pose)), e = Avec(Conseil(s, 8, EC_Pose));
  // The teacher is unavailable at d's and e's places.
  for (const std::uint32_t place : {6u, 8u}) {
    TypeIndisponibiliteParticipantConseil i;
    // The same first and last place make an unavailability of one place, exactly the one its
    // council occupies.
    i.SessionConseil = s, i.PlaceDebut = place, i.PlaceFin = place;
    i.GenreParticipant = GPC_Professeur, i.ParticipantConseil = Professeur;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseilSurModele(Base, i, &r));
    delete r;
  }
  const std::vector<std::uint32_t> cinq = {a, b, c, d, e};
  // Rebuilds the occupation from the base with this council alone, so the answer reflects what was
  // stored and not a state kept from before the change.
  const auto obligatoire = [&](std::uint32_t k) {
    TypeOccupationConseils o(Base);
    o.Initialiser(Base, s);
    o.AjouterConseil(k, true);
    const TypeParticipantOccupation* p = o.ParticipantDeRessource(GenreProfesseur, Professeur);
    return p != nullptr && p->EstObligatoire();
  };
  Servir.Choix = 0;
  EXPECT_FALSE(BasculerProfesseurObligatoire(Base, cinq, Professeur, false, Servir).Fait);
  // Five councils selected, of which two, d and e, would have to be un-placed.
  EXPECT_EQ(Servir.Questions.back(), "5/2");
  EXPECT_FALSE(obligatoire(a));
  // Only the councils that need no un-placing.
  Servir.Choix = 2;
  TBilanObligatoire bilan = BasculerProfesseurObligatoire(Base, cinq, Professeur, false, Servir);
  // Restants lists the councils still concerned after the choice, so d and e are left out: d stays
  // placed and its teacher not mandatory.
  EXPECT_EQ(bilan.Restants, (std::vector<std::uint32_t>{a, b, c}));
  for (const std::uint32_t k : {a, b, c}) EXPECT_TRUE(obligatoire(k));
  EXPECT_FALSE(obligatoire(d));
  EXPECT_EQ(CoursDuConseil(d).Etat, EC_Pose);
  // Back to not mandatory, then in all five, un-placing two.
  EXPECT_TRUE(BasculerProfesseurObligatoire(Base, cinq, Professeur, true, Servir).Fait);
  // The fourth argument is the teacher's present state, not the wanted one: true takes the
  // mandatory mark away, false sets it.
  EXPECT_FALSE(obligatoire(a));
  Servir.Choix = 1;
  bilan = BasculerProfesseurObligatoire(Base, cinq, Professeur, false, Servir);
  EXPECT_EQ(bilan.Restants.size(), 5u);
  // Un-placing doesn't drop a council from the selection: all five remain and the two un-placed
  // ones are counted apart, the same count ending the message.
  EXPECT_EQ(bilan.Depositionnes, 2u);
  EXPECT_EQ(Servir.Messages.back(), "Des conseils ont été dépositionnées. (2)");
  EXPECT_EQ(CoursDuConseil(d).Etat, EC_NonPlace);
  EXPECT_TRUE(obligatoire(e));
}

TEST_F(EditionFicheConseils, TheContentsListTheSectionsWithTheirCountsAndTheHead) {
  Presider(a, P1);
  TypeOccupationConseils o(Base);
  o.Initialiser(Base, s);
  o.AjouterConseil(a, false);
  o.AjouterConseil(c, true);
  const TContenuFicheConseils contenu = ContenuDeOccupation(o);
  EXPECT_EQ(contenu.Conseils.size(), 2u);
  // The count leaves out the header row, which is index 0 of its section; the first element is at
  // index 1. Only a has a president, while the teacher common to both councils makes a single row
  // with a presence of 2.
  EXPECT_EQ(contenu.NombreElements(RFC_President), 1u);
  ASSERT_EQ(contenu.NombreElements(RFC_Professeurs), 1u);
  EXPECT_EQ(contenu.Rubriques[RFC_Professeurs][1].Presence, 2u);
  EXPECT_TRUE(contenu.Rubriques[RFC_Professeurs][0].EnTete());
  EXPECT_EQ(TexteLigneFicheConseils(Base, contenu.Rubriques[RFC_President][1], false), "Durand");
  const TEnteteFicheConseils deux = EnteteFicheConseils(Base, contenu, true);
  // Several councils have no common state to show, hence -1 and no legend; the title starts with
  // their number instead.
  EXPECT_EQ(deux.Etat, -1);
  EXPECT_FALSE(deux.Legende);
  EXPECT_EQ(deux.Titre.substr(0, 2), "2 ");
  TypeOccupationConseils un(Base);
  un.Initialiser(Base, s);
  un.AjouterConseil(c, true);
  const TEnteteFicheConseils e = EnteteFicheConseils(Base, ContenuDeOccupation(un), true);
  EXPECT_EQ(e.Etat, EC_Pose);
  EXPECT_TRUE(e.Legende);
  EXPECT_NE(e.DureeEtDate.find(" - "), std::string::npos);
  // The session gives its step no time: the date ends the head; with a time, " à " and the time.
  const std::string a = " " + TraduireOuCle("FicRubriA") + " ";
  // In the rest of the test a is the separator text and hides the fixture's council of the same
  // name. The council must have no time at this point, or the check on the missing separator would
  // prove nothing.
  ASSERT_EQ(TConseilDeClasse::TexteHeureDebut(Base, c), "");
  EXPECT_EQ(e.DureeEtDate.find(a), std::string::npos) << e.DureeEtDate;
  const TypeCours cours = CoursDuConseil(c);
  TypeSessionConseil article;
  ASSERT_TRUE(TSessionConseil::LireArticle(Base, s, article));
  TResultatParCode* r = nullptr;
  // A council's place counts through all the days of the session, while a time is recorded for a
  // slot of the day, hence the remainder by the places per day. The time is a fraction of a day:
  // 10.0 / 24 is ten o'clock.
  ASSERT_TRUE(CreerHoraireSession(Base, s, cours.Place % article.DureeParJour, HoraireDebutPlage, 10.0 / 24, &r));
  delete r;
  const std::string avecHeure = EnteteFicheConseils(Base, ContenuDeOccupation(un), true).DureeEtDate;
  EXPECT_TRUE(avecHeure.ends_with(a + TConseilDeClasse::TexteHeureDebut(Base, c))) << avecHeure;
  // Needed with the check above, which an empty time would pass with the separator alone.
  EXPECT_FALSE(TConseilDeClasse::TexteHeureDebut(Base, c).empty());
}

}  // namespace
}  // namespace brevanor
