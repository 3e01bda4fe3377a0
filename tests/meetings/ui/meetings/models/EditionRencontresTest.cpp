// The meeting editing commands over a product base: state masks and wording, length limits,
// creation with guardians as one transaction, and the refusals of a read-only base.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBaseZoK.h"
#include "model/timetable/MarquesExtraction.h"

namespace brevanor::test {
namespace {

// Drives TEditionRencontres against a real base and checks three things after each command: its
// return value, what the recording services were asked to show, and the articles as read back.
// Tests prepare meetings with unit orders, then run the command on lists of meeting numbers. The
// set-up makes one session and selects it as the current one, which the creation command relies on
// since it receives no session. The services keep accumulating questions and messages, so tests
// clear them, or use a recorder of their own, before counting.
class EditionRencontresTest : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    S = Session("Octobre");
    ChoisirSessionRencontre(Base, S);
  }
  // Writes the state through the unit order instead of the tested command, so a test can start
  // from a state the command would not itself produce.
  void Etat(std::uint32_t rencontre, std::uint8_t etat) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierRencontreNumero(Base, rencontre, "Etat", etat, &r, 0));
    delete r;
  }
  std::uint8_t EtatDe(std::uint32_t n) { return ArticleRencontre(n).Etat; }
  bool Contient(const std::vector<std::string>& textes, const std::string& morceau) {
    for (const std::string& t : textes)
      if (t.find(morceau) != std::string::npos) return true;
    return false;
  }
  std::uint32_t S = 0;
  TLibellesRencontres Libelles = LibellesRencontres(1, GenreRencontres, 0);
};

TEST_F(EditionRencontresTest, LockingUnlockingAndUnplacingFollowTheirStateMasks) {
  const std::uint32_t p = Ecole.Professeurs[0];
  // All three share one teacher at 1030, 1040 and 1050, each lasting the default 5 minutes, so
  // they do not overlap and all start out as placed.
  const std::uint32_t a = Rencontre(S, Ecole.Eleves[0], p, 1030), b = Rencontre(S, Ecole.Eleves[1], p, 1040),
                      c = Rencontre(S, Ecole.Eleves[2], p, 1050);
  TEditionRencontres e(Base, &Services);
  // Locking a red-locked meeting treats nothing.
  Etat(a, EtatRencontreVerrouilleDure);
  // Here 1 asks for locking, 2 below for unlocking and 3 for unplacing. A meeting whose state is
  // outside the command's mask is left out, and with none remaining the command returns false.
  EXPECT_FALSE(e.ChangerEtat({a}, 1, Libelles));
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("WinAffRencontreAucuneRencontreTraitee"));
  EXPECT_TRUE(Services.Attentes.empty()) << "no wait window when nothing is treated";
  // Unlocking never touches a green lock.
  Etat(b, EtatRencontreVerrouilleSouple);
  // One treatable meeting is enough for success: a loses its red lock and goes back to placed,
  // while b is passed over without an error.
  EXPECT_TRUE(e.ChangerEtat({a, b}, 2, Libelles));
  EXPECT_EQ(EtatDe(a), EtatRencontrePlacee);
  EXPECT_EQ(EtatDe(b), EtatRencontreVerrouilleSouple);
  EXPECT_EQ(Services.Attentes, std::vector<std::string>{TraduireOuCle("WinAffRencontreTraitementEnCours")});
  EXPECT_EQ(Services.Questions.back(),
            TraduireOuCle("WinAffRencontreConfimerDeverrouillage") + " " + Libelles.Plusieurs);

  // All locked: refused with a full stop, nothing changes.
  Services.Messages.clear(), Services.Questions.clear();
  EXPECT_FALSE(e.ChangerEtat({b}, 3, Libelles));
  EXPECT_EQ(Services.Messages,
            std::vector<std::string>{TraduireOuCle("WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes") + "."});
  EXPECT_TRUE(Services.Questions.empty());
  // One locked of three: the counts are asked even with confirmations off, the others unplaced.
  Services.Reponse = true;
  // A separate recorder starts with empty lists, so the single question and the single wait window
  // counted below come from this one call.
  struct : TServicesRencontresEssai {
    bool ConfirmationsActives() override { return false; }
  } sansConfirmation;
  TEditionRencontres sans(Base, &sansConfirmation);
  // A failed placement can be unplaced as well: a starts from this state and c from placed, and
  // both must end up as not placed.
  Etat(a, EtatRencontreEchec);
  EXPECT_TRUE(sans.ChangerEtat({a, b, c}, 3, Libelles));
  ASSERT_EQ(sansConfirmation.Questions.size(), 1u);
  // The first figure counts the locked meetings and the second the whole selection: b alone is
  // locked among a, b and c, which gives 1 / 3.
  EXPECT_NE(sansConfirmation.Questions[0].find(" ( 1 / 3 )."), std::string::npos) << sansConfirmation.Questions[0];
  EXPECT_EQ(sansConfirmation.Attentes.size(), 1u) << "the unplacing loop under the wait window";
  EXPECT_EQ(EtatDe(a), EtatRencontreNonPlacee);
  EXPECT_EQ(EtatDe(b), EtatRencontreVerrouilleSouple);
  EXPECT_EQ(EtatDe(c), EtatRencontreNonPlacee);
  // Unplacing must clear the minute along with the state, otherwise c would still hold 1050 while
  // being marked as not placed.
  EXPECT_EQ(ArticleRencontre(c).Place, PlaceRencontreAucune);
}

TEST_F(EditionRencontresTest, ARedLockIsNeverDeletedAGreenOneIs) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t rouge = Rencontre(S, Ecole.Eleves[0], p, 1030), vert = Rencontre(S, Ecole.Eleves[1], p, 1040);
  Etat(rouge, EtatRencontreVerrouilleDure);
  Etat(vert, EtatRencontreVerrouilleSouple);
  TEditionRencontres e(Base, &Services);
  // With nothing left to delete, the message joins two texts: no meeting was treated, and the
  // reason is the lock.
  EXPECT_FALSE(e.Supprimer({rouge}));
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("WinAffRencontreAucuneRencontreTraitee") + " " +
                                          TraduireOuCle("WinAffRencontreImpossibleCarVerrouillees"));
  EXPECT_TRUE(e.Supprimer({rouge, vert}));
  // Two meetings were passed, yet the wording is that of a single one, because the red-locked
  // meeting is set aside before the question is chosen.
  EXPECT_EQ(Services.Questions.back(), TraduireOuCle("WinAffRencontreConfirmerSuppressionLaRencontre"));
  EXPECT_TRUE(TRencontre::Existe(Base, rouge));
  EXPECT_FALSE(TRencontre::Existe(Base, vert));
}

TEST_F(EditionRencontresTest, ALengthIsRefusedOutsideItsLimitsOrPastWhatThePlaceAllows) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t a = Rencontre(S, Ecole.Eleves[0], p, 1030), b = Rencontre(S, Ecole.Eleves[1], p, 1040);
  TEditionRencontres e(Base, &Services);
  // One value below the limits and one above; both must fail before the place of the meetings is
  // considered.
  for (const std::int32_t d : {2, 31}) {
    Services.Questions.clear();
    EXPECT_FALSE(e.ModifierDuree({a, b}, d)) << d;
    EXPECT_EQ(Services.Messages.back(), TraduireOuCle("WinAffRencontreDureeHorsLimite"));
    EXPECT_EQ(Services.Titres.back(), TraduireOuCle("WinAffRencontreModifImpossible"));
    EXPECT_TRUE(Services.Questions.empty()) << "refused before any question or order";
  }
  // The bound is the gap to the next start: 1040 - 1030 = 10 minutes. So 15 is refused below with
  // a different message from the one for the general limits, and exactly 10 is accepted.
  EXPECT_EQ(DureeMaximaleRencontre(Base, a), 10) << "the teacher's next meeting at 1040";
  Services.Titres.clear();
  EXPECT_FALSE(e.ModifierDuree({a}, 15));
  EXPECT_EQ(Services.Messages.back(), TraduireOuCle("WinAffRencontreDureeNonModifable"));
  EXPECT_EQ(Services.Titres, std::vector<std::string>{TraduireOuCle("WinAffRencontreModifImpossible")});
  EXPECT_EQ(ArticleRencontre(a).Duree, 5u);
  EXPECT_TRUE(e.ModifierDuree({a}, 10));
  EXPECT_EQ(ArticleRencontre(a).Duree, 10u);
}

TEST_F(EditionRencontresTest, CreationAttachesTheGuardiansOfTheOptionInOneTransaction) {
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1], eleve = Ecole.Eleves[0];
  TypeResponsablesEleve re;
  // Fills re with the student's guardians, whose second one is compared with the created meeting
  // further down.
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, eleve, &re), 0u);
  TEditionRencontres e(Base, &Services);
  std::vector<std::uint32_t> creees;
  // From the students' page with the second guardian only.
  ASSERT_TRUE(e.CreerRencontres({eleve}, {p0}, GenreElevesRencontre, 2, creees));
  ASSERT_EQ(creees.size(), 1u);
  EXPECT_EQ(ResponsablesDeRencontre(Base, creees[0]), std::vector<std::uint32_t>{re.Responsable2});
  EXPECT_EQ(ArticleRencontre(creees[0]).CreationManuelle, 1);
  // From the teachers' page both are attached: the same meeting is completed.
  std::vector<std::uint32_t> completees;
  // The student and teacher are the same as before, so the number returned must be the existing
  // meeting's; what changes is its guardians, from one to two.
  ASSERT_TRUE(e.CreerRencontres({eleve}, {p0}, GenreProfesseursRencontre, 2, completees));
  EXPECT_EQ(completees, creees);
  EXPECT_EQ(ResponsablesDeRencontre(Base, creees[0]).size(), 2u);

  // A refusal midway (a teacher that does not exist) leaves no meeting without guardian.
  const std::size_t avant = TRencontre::RencontresDeSession(Base, S).size();
  std::vector<std::uint32_t> aucune;
  Services.Messages.clear();
  // p1 is a valid teacher listed ahead of the unknown one, so a meeting made for p1 has to be
  // undone when 999999 is refused. The count of the session's meetings must match the one taken
  // before, and the output list must stay empty.
  EXPECT_FALSE(e.CreerRencontres({Ecole.Eleves[1]}, {p1, 999999}, GenreElevesRencontre, 3, aucune));
  EXPECT_EQ(TRencontre::RencontresDeSession(Base, S).size(), avant);
  EXPECT_EQ(Services.Messages.size(), 1u);
  EXPECT_TRUE(aucune.empty());
}

TEST_F(EditionRencontresTest, OnAReadOnlyBaseTheCommandsShowTheRefusal) {
  const std::uint32_t a = Rencontre(S, Ecole.Eleves[0], Ecole.Professeurs[0], 1030);
  auto* zok = static_cast<TNetBaseZoK*>(Base);
  // The files are written out before the mode changes, and the test goes on only if no error comes
  // back; the meeting made above is then the state the refusals must preserve.
  ASSERT_EQ(zok->EcrireFichiers(nullptr), nullptr);
  zok->DefinirModeOuverture(GOF_LectureSeule);
  TEditionRencontres e(Base, &Services);
  std::vector<std::uint32_t> creees;
  // Wrapping the commands in one signature lets the same checks run on each. The meeting is placed
  // and unlocked, so locking or deleting it would be permitted by its state and the refusal has to
  // come from the base.
  const std::function<bool()> cas[] = {
      [&] { return e.ChangerEtat({a}, 1, Libelles); },
      [&] { return e.Supprimer({a}); },
      [&] { return e.ModifierVoeux({a}, VoeuIndispensable, -1); },
      [&] { return e.CreerRencontres({Ecole.Eleves[1]}, {Ecole.Professeurs[0]}, GenreElevesRencontre, 3, creees); },
      [&] { return e.MettreAJourSession(); },
  };
  for (const auto& c : cas) {
    // Resetting before each command ties the one message to that command, and a count of 0 shows
    // that a refused command does not refresh the displays.
    Services.Messages.clear(), Services.Actualisations = 0;
    EXPECT_FALSE(c());
    EXPECT_EQ(Services.Messages.size(), 1u);
    EXPECT_EQ(Services.Actualisations, 0);
  }
  EXPECT_EQ(EtatDe(a), EtatRencontrePlacee);
  EXPECT_TRUE(TRencontre::Existe(Base, a));
}

TEST_F(EditionRencontresTest, TheExtractionFollowsItsModeAndAMeetingNotWantedIsOnlyTakenOut) {
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  const std::uint32_t a = Rencontre(S, Ecole.Eleves[0], p0), b = Rencontre(S, Ecole.Eleves[1], p0),
                      c = Rencontre(S, Ecole.Eleves[2], p1);
  TResultatParCode* r = nullptr;
  // The wishes decide who may be extracted: b has a teacher who wants no meeting, c is optional on
  // both sides, and a keeps the wishes it was created with.
  ASSERT_TRUE(ModifierRencontreNumero(Base, b, "VoeuProfesseur", VoeuAucuneRencontre, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, c, "VoeuProfesseur", VoeuFacultatif, &r, 0));
  ASSERT_TRUE(ModifierRencontreNumero(Base, c, "VoeuEleve", VoeuFacultatif, &r, 0));
  delete r;
  // Reads the marks back from the articles in the order a, b, c, so the result can be compared
  // directly with a literal list.
  const auto extraites = [&] {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t n : {a, b, c})
      if (ArticleRencontre(n).Extraite != 0) v.push_back(n);
    return v;
  };
  using L = std::vector<std::uint32_t>;
  TEditionRencontres e(Base, &Services);
  // The rows run in sequence on the same marks, each starting from what the previous one left:
  // mode 0 gives {a}, mode 2 removes it, mode 3 brings a back without b, and mode 1 replaces {a}
  // with the set {c}, which is refused, leaving nothing.
  const struct {
    std::uint8_t Mode;
    L Ensemble, Attendues;
  } cas[] = {
      {0, {}, {a}},         // every meeting: b (no meeting) and c (both optional) refused
      {2, {a}, {}},         // taken out of the set
      {3, {a, b}, {a}},     // added: b still refused
      {1, {c}, {}},         // the set alone
  };
  for (const auto& k : cas) {
    ASSERT_TRUE(e.Extraire(k.Mode, k.Ensemble));
    EXPECT_EQ(extraites(), k.Attendues) << int(k.Mode);
  }
  // One marked before its wish changed is still taken out by "Enlever".
  ASSERT_TRUE(ExtraireRencontre(Base, b, true));
  ASSERT_TRUE(e.Extraire(2, {b}));
  EXPECT_EQ(extraites(), L{});
  // The meetings of the selected resources: the teachers' in their genre, else the students'.
  EXPECT_EQ(RencontresDesRessourcesSelectionnees(Base, GenreProfesseursRencontre, {p0, p0}), (L{a, b}));
  EXPECT_EQ(RencontresDesRessourcesSelectionnees(Base, GenreElevesRencontre, {Ecole.Eleves[2]}), L{c});
  // Select all on the meetings' tab: every listed meeting.
  Services.Genre = GenreRencontres;
  // Select all works from the rows of the list, so they have to be filled before the command runs.
  ContexteRencontres(Base).LignesRencontres.Remplir(Base, S, {});
  ASSERT_TRUE(e.ToutSelectionner());
  L selection = SelectionRencontres(Base);
  // Sorting keeps the comparison independent of the order in which the selection is returned.
  std::ranges::sort(selection);
  EXPECT_EQ(selection, (L{a, b, c}));
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres().size(), 3u);
  // On a people's tab select all is the current display's own; without such a display nothing
  // is selected.
  struct TAffichage : IFicheAffRencontre {
    int Appels = 0;
    void ToutSelectionner() override { ++Appels; }
  } affichage;
  struct : TServicesRencontresEssai {
    // Null stands for a people's tab with no display open, the first of the two situations tried
    // below.
    IFicheAffRencontre* Courante = nullptr;
    IFicheAffRencontre* FicheAffRencontreCourante() override { return Courante; }
  } personnes;
  personnes.Genre = GenreProfesseursRencontre;
  TEditionRencontres surPersonnes(Base, &personnes);
  // Empties the selection left by the previous step; without this the check that nothing gets
  // selected would find the three meetings.
  SelectionnerRencontres(Base, {});
  EXPECT_FALSE(surPersonnes.ToutSelectionner());
  EXPECT_TRUE(SelectionRencontres(Base).empty()) << "the meetings' rows are not the people's";
  personnes.Courante = &affichage;
  EXPECT_TRUE(surPersonnes.ToutSelectionner());
  EXPECT_EQ(affichage.Appels, 1);
  // The stub display counts its calls but selects nothing, so an empty selection shows that the
  // command left the work to the display.
  EXPECT_TRUE(SelectionRencontres(Base).empty());
}

TEST_F(EditionRencontresTest, TheSubjectAndTheLengthChosenAreWrittenOnEveryMeeting) {
  struct : TServicesRencontresEssai {
    std::uint32_t Matiere = 0;
    std::int32_t Duree = 0, Courante = 0;
    std::string Titre, Annuler;
    bool ChoisirMatiereRencontre(std::uint32_t& m, const std::string& titre, const std::string& annuler,
                                 const TRect&) override {
      Titre = titre, Annuler = annuler;
      // The comma expression hands over the subject first and then returns whether there is one,
      // so the initial 0 plays a cancelled chooser.
      return m = Matiere, m != 0;
    }
    bool SaisirDureeRencontre(std::int32_t c, std::int32_t& d) override { return Courante = c, d = Duree, d != 0; }
  } s;
  const std::uint32_t a = Rencontre(S, Ecole.Eleves[0], Ecole.Professeurs[0]),
                      b = Rencontre(S, Ecole.Eleves[1], Ecole.Professeurs[0]);
  TEditionRencontres e(Base, &s);
  EXPECT_FALSE(e.ModifierMatiere({a, b})) << "the chooser cancelled";
  EXPECT_EQ(s.Titre, "WinAffRencontreSelectionnerMatiere") << "the menu's chooser has its own caption";
  EXPECT_EQ(s.Annuler, "WinAffRencontreAnnuler");
  s.Matiere = Ecole.Matieres[0];
  ASSERT_TRUE(e.ModifierMatiere({a, b}));
  // The list is never cleared in this test, so a total of one also shows that the cancelled
  // attempt asked nothing.
  EXPECT_EQ(s.Questions.size(), 1u) << "asked for several meetings";
  for (const std::uint32_t n : {a, b}) EXPECT_EQ(ArticleRencontre(n).PointeurMatiere, s.Matiere);
  EXPECT_EQ(ContexteRencontres(Base).ContenuFicheRencontre.Rencontres().size(), 2u) << "the card rebuilt";
  // A typed length goes through the same limits as one given directly: 31 is refused here as it is
  // by ModifierDuree, and b keeps its 5 minutes.
  s.Duree = 31;
  EXPECT_FALSE(e.ModifierDureeSaisie({a, b}));
  EXPECT_EQ(s.Courante, 5) << "the entry opens on the first meeting's length";
  EXPECT_EQ(s.Messages.back(), TraduireOuCle("WinAffRencontreDureeHorsLimite"));
  EXPECT_EQ(ArticleRencontre(b).Duree, 5u);
  // Both meetings were created without a place, and 12 lies between the refused values 2 and 31,
  // so it is written on each.
  s.Duree = 12;
  ASSERT_TRUE(e.ModifierDureeSaisie({a, b}));
  for (const std::uint32_t n : {a, b}) EXPECT_EQ(ArticleRencontre(n).Duree, 12u);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

TEST_F(EditionRencontresTest, TheRoomChosenBecomesTheTeachersMeetingRoomAskedFirstForSeveral) {
  struct : TServicesRencontresEssai {
    std::uint32_t Salle = 0;
    bool ChoisirSalleRencontre(std::uint32_t& s) override { return s = Salle, s != 0; }
  } services;
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  // Looks the room up in the base at each call, for this session, so every check sees what was
  // really stored.
  const auto salle = [&](std::uint32_t p) { return TRelationSessionRencontreProfSalle::SalleDuProfesseur(Base, p, S); };
  TEditionRencontres e(Base, &services);
  // Answering No from the start makes the single-teacher case meaningful: it can succeed only if
  // no confirmation is required.
  services.Reponse = false;
  // Nothing chosen: nothing changes (the teacher keeps the empty room).
  const std::uint32_t aucune = salle(p0);
  EXPECT_FALSE(e.ModifierSalleProfesseurs({p0}));
  EXPECT_EQ(salle(p0), aucune);
  // One teacher: no question.
  services.Salle = Ecole.Salles[0];
  ASSERT_TRUE(e.ModifierSalleProfesseurs({p0}));
  EXPECT_EQ(salle(p0), Ecole.Salles[0]);
  EXPECT_TRUE(services.Questions.empty());
  // Several: asked; No changes nothing, Yes gives the room to both.
  services.Salle = Ecole.Salles[1];
  EXPECT_FALSE(e.ModifierSalleProfesseurs({p0, p1}));
  EXPECT_EQ(services.Questions, std::vector<std::string>{TraduireOuCle("WinAffProfesseurConfirmerModifSalle")});
  EXPECT_EQ(salle(p0), Ecole.Salles[0]);
  services.Reponse = true;
  ASSERT_TRUE(e.ModifierSalleProfesseurs({p0, p1}));
  EXPECT_EQ(salle(p0), Ecole.Salles[1]);
  EXPECT_EQ(salle(p1), Ecole.Salles[1]);
  // In consultation nothing is asked; on a read-only base the refusal is shown and nothing moves.
  services.Consulte = true;
  EXPECT_FALSE(e.ModifierSalleProfesseurs({p0}));
  services.Consulte = false;
  auto* zok = static_cast<TNetBaseZoK*>(Base);
  ASSERT_EQ(zok->EcrireFichiers(nullptr), nullptr);
  zok->DefinirModeOuverture(GOF_LectureSeule);
  // A room other than the one p0 now has, so finding the old room afterwards shows that the write
  // was refused.
  services.Salle = Ecole.Salles[0];
  services.Messages.clear();
  EXPECT_FALSE(e.ModifierSalleProfesseurs({p0}));
  EXPECT_EQ(services.Messages.size(), 1u);
  EXPECT_EQ(salle(p0), Ecole.Salles[1]);
}

}  // namespace
}  // namespace brevanor::test
