// The lock, unlock and variability actions on a base whose courses are made through the
// timetable access, run through the facade; the messages answered by the recorder.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/FauxClasses.h"
#include "model/courses/ServicesClasses.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/courses/Cours.h"
#include "core/services/Qo.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/OutilsFichesCours.h"
#include "ui/resources/courses/EtatsCours.h"

namespace brevanor::test {

namespace {

// Expected texts are looked up by key, so the assertions compare translations and do not repeat
// the wording.
std::string T(const char* cle) { return TraduireOuCle(cle); }

// A message hook that notes the open weeks of the calendar ranks while a question is asked,
// answers Yes, or throws when asked to.
struct TTemoinSemaines {
  // Must be set before the hook is installed, because Procedure dereferences it without a test.
  // The three members are static and outlive a test, so a test that uses the hook sets them again
  // first.
  static inline TContexteApplication* Contexte = nullptr;
  static inline std::vector<TypeDomaineHebdomadaire> Vues;
  static inline bool Lever = false;
  static int Procedure(bool, const std::string&, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int,
                       int, bool) {
    // Noted before the possible throw, so an interrupted question still leaves its entry in Vues.
    Vues.push_back(DomaineAffiche(*Contexte, 0).ParCalendrier[1]);
    if (Lever) throw std::runtime_error("question interrupted");
    return mrYes;
  }
};

// Adds the timetable facade to the course sheet fixture, with helpers that make a course in a
// given state and read that state back. A test usually fills fiche.Cours, runs one action, then
// checks three things: the messages recorded, the stored state, and the courses left in the sheet.
class EtatsCoursEssai : public FichesCoursEssai {
 protected:
  void SetUp() override {
    FichesCoursEssai::SetUp();
    // The base SetUp has to run first, since it provides the fiches and contexte used here.
    fiches->Facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(fiches->Facade, nullptr);
  }
  // Makes a course in the given state and returns its number. For EC_NonPlace and EC_EnEchec the
  // place argument is ignored and TCours::NonPlace(base) is used, so state and place agree:
  // Cours(EC_NonPlace) does not end up at place 30.
  std::uint32_t Cours(std::uint8_t etat, std::uint32_t place = 30) {
    TypeCours m = Marque(Modele(etat == EC_NonPlace || etat == EC_EnEchec ? TCours::NonPlace(base) : place, 1));
    m.Etat = etat;
    // Starts at 1, so the variability tests see a real change when they write 0.
    m.Fractionnable = 1;
    return CreerCours(m);
  }
  std::uint8_t Etat(std::uint32_t n) { return Lire(n).Etat; }
  // The whole year, tied to the courses' calendar, made the active period: the open weeks of
  // the active period are then the year's.
  void ActiverAnneeComplete() {
    // Filled by CreerPeriode and read only for the failure text; it is released once the assertion
    // has passed. The ASSERT_ macros return from the enclosing function, which is why this helper
    // returns void; a failure here ends the helper, not the test that called it.
    TResultatParCode* r = nullptr;
    std::uint32_t annee = 0;
    ASSERT_TRUE(CreerPeriode(base, LibelleAnneeComplete, TypeDomaineHebdomadaire::AnneeEntiere(), &r, 0, &annee))
        << TexteResultat(r);
    Liberer(r);
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = alternance;
    rel.NumeroPeriode = annee;
    rel.NumeroCalendrier = 0;
    // The relation joins the fixture's alternation, the new period and calendar 0. It is added
    // before the period becomes the current one below.
    ASSERT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel), 0u);
    DomaineAffiche(contexte, 0).PeriodeCourante = annee;
  }
};

}  // namespace

TEST_F(EtatsCoursEssai, VerrouillerAMemePlaceUnSeulCoursNonPlaceLeDitSansRienChanger) {
  const std::uint32_t n = Cours(EC_NonPlace);
  Remplir(fiche.Cours, {n});
  TEnregistreurMessages messages;
  // True is returned although nothing could be locked: the refusal is told by the message, not by
  // the result.
  EXPECT_TRUE(VerrouillerMemePlace(true, true));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, T("WinAffCoursCoursNonPlace"));
  EXPECT_EQ(messages.Messages[0].Texte, T("WinAffCoursVerrouillageAMemePlaceImpossible"));
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_EQ(Etat(n), EC_NonPlace);
  // The sheet keeps its course here. When some courses are changed, it is reduced to those
  // instead.
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{n});

  // An empty selection asks nothing.
  fiche.Cours.Vider();
  EXPECT_TRUE(VerrouillerMemePlace(true, true));
  EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST_F(EtatsCoursEssai, LesVerrousSePosentSurLAnneeEntiereEtLesSemainesReviennentEnsuite) {
  const std::uint32_t a = Cours(EC_Pose, 30), b = Cours(EC_Pose, 40), nonPlace = Cours(EC_NonPlace);
  Remplir(fiche.Cours, {a, b, nonPlace});
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  // A narrow set, unlike the whole year, makes the temporary widening visible: the hook must see
  // the whole year during the question, and weeks 3 to 9 must be back after the call.
  d.ParCalendrier[1] = TypeDomaineHebdomadaire::Intervalle(3, 9);
  d.PeriodeCourante = 2;
  TTemoinSemaines::Contexte = &contexte;
  TTemoinSemaines::Vues.clear();
  TTemoinSemaines::Lever = false;
  // The hook is global, so the previous one is kept and put back after each use; otherwise later
  // tests would go on calling this one.
  const TProcedureMessage precedente = CrochetAfficherMessage;
  CrochetAfficherMessage = TTemoinSemaines::Procedure;
  EXPECT_TRUE(VerrouillerMemePlace(true, true));
  CrochetAfficherMessage = precedente;
  // Comparing with a vector of one entry checks two things at once: the question was asked exactly
  // once, and the whole year was open while it was asked.
  EXPECT_EQ(TTemoinSemaines::Vues, std::vector<TypeDomaineHebdomadaire>{TypeDomaineHebdomadaire::AnneeEntiere()});
  EXPECT_EQ(d.ParCalendrier[1], TypeDomaineHebdomadaire::Intervalle(3, 9));
  EXPECT_EQ(Etat(a), EC_Impose);
  EXPECT_EQ(Etat(b), EC_Impose);
  EXPECT_EQ(Etat(nonPlace), EC_NonPlace);
  // The course that is not placed leaves the sheet, since only the changed courses are kept.
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{a, b}));
  EXPECT_NE(std::find(affichages.Appels.begin(), affichages.Appels.end(), "classes"), affichages.Appels.end());

  // A question that stops with an exception leaves the period and the week sets as they were
  // and changes nothing.
  TTemoinSemaines::Lever = true;
  CrochetAfficherMessage = TTemoinSemaines::Procedure;
  // EXPECT_THROW catches the exception inside the test, so the next line still runs and puts the
  // hook back.
  EXPECT_THROW(DeverrouillerMemePlace(true, true, true, true), std::runtime_error);
  CrochetAfficherMessage = precedente;
  EXPECT_EQ(TTemoinSemaines::Vues.back(), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(d.ParCalendrier[1], TypeDomaineHebdomadaire::Intervalle(3, 9));
  EXPECT_EQ(d.PeriodeCourante, 2u);
  EXPECT_EQ(Etat(a), EC_Impose);
}

TEST_F(EtatsCoursEssai, UnVerrouPoseNoteToutesLesSallesARafraichir) {
  TFaussesClasses classes;
  // Pairs of kind and number. Two share kind 4 and one has kind 0, so the checks below can tell
  // that both numbers of kind 4 are noted and that the one of kind 0 is not.
  classes.Ressources = {{4, 7}, {4, 9}, {0, 3}};
  TServicesClasses& services = ServicesClasses(contexte, 0);
  IRessourcesClasses* avant = services.Classes;
  // The services now point to a local object, so the former pointer must be put back before the
  // test returns. The checks up to that point are EXPECT_ ones, which let the test continue after
  // a failure and reach the restoring line.
  services.Classes = &classes;
  // Installed before the lock so that there is a list to note into. The callback does nothing,
  // because the test reads the noted numbers and not the refresh itself.
  TRessourcesARafraichir* aRafraichir = InitialiserRessourcesAMettreAJour(contexte, 0, [](std::uint8_t, std::uint32_t) {});
  const std::uint32_t a = Cours(EC_Pose, 30);
  Remplir(fiche.Cours, {a});
  TEnregistreurMessages messages;
  EXPECT_TRUE(VerrouillerMemePlace(true, true));
  EXPECT_EQ(Etat(a), EC_Impose);
  EXPECT_EQ(aRafraichir->Ressources(4), (std::vector<std::uint32_t>{7, 9}));
  EXPECT_TRUE(aRafraichir->Ressources(0).empty());
  LibererRessourcesAMettreAJour(contexte, 0);
  services.Classes = avant;
}

TEST_F(EtatsCoursEssai, UnVerrouAuDelaDeLaPeriodeActiveSeDemandeMemeSansConfirmations) {
  const std::uint32_t a = Cours(EC_Pose, 30), b = Cours(EC_Pose, 40);
  // Confirmations stay off for the whole test, so the one message recorded later comes from the
  // active period and not from this setting.
  fiches->AfficherConfirmations = false;
  TEnregistreurMessages messages;
  // On the whole year the plain question is not asked.
  Remplir(fiche.Cours, {a});
  EXPECT_TRUE(VerrouillerMemePlace(true, true));
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(Etat(a), EC_Impose);
  // The courses lie beyond the active period: asked, with the period's title, even without
  // the with-confirmation argument.
  DomaineAffiche(contexte, 0).Domaine = TypeDomaineHebdomadaire::Intervalle(1, 20);
  Remplir(fiche.Cours, {b});
  EXPECT_TRUE(VerrouillerMemePlace(true, false));
  ASSERT_EQ(messages.Messages.size(), 1u);
  // rfind with position 0 can only match at the start, so this is a prefix test: the title must
  // begin with the text and a space, and what follows is not compared.
  EXPECT_EQ(messages.Messages[0].Titre.rfind(T("WinAffCoursPeriodeActive") + " ", 0), 0u);
  EXPECT_EQ(messages.Messages[0].Texte, T("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre") + "\r\n" +
                                            T("WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDuCours"));
  EXPECT_EQ(Etat(b), EC_Impose);
}

TEST_F(EtatsCoursEssai, LaGardeRemetLaPeriodeEtLesSemainesMemeSurUneException) {
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  d.Domaine = TypeDomaineHebdomadaire::Intervalle(1, 20);
  d.PeriodeCourante = 3;
  // The three sets differ from one another, so a restoration that mixed up the calendar ranks
  // would show in the final comparison.
  d.ParCalendrier = {TypeDomaineHebdomadaire::Intervalle(1, 20), TypeDomaineHebdomadaire::Intervalle(2, 20),
                     TypeDomaineHebdomadaire::Intervalle(5, 20)};
  // A copy, not a reference: the guard changes the original in place.
  const auto avant = d.ParCalendrier;
  try {
    // The guard lives in the try block, so its destructor runs while the exception unwinds, before
    // the handler. The checks after the catch therefore see the restored values.
    const TGardeSemainesPeriodeActive garde(base, true);
    for (const TypeDomaineHebdomadaire& s : d.ParCalendrier) EXPECT_EQ(s, TypeDomaineHebdomadaire::AnneeEntiere());
    // The period and the domain are changed by hand under the guard, to show that it also restores
    // these two and not just the week sets it widened itself.
    d.PeriodeCourante = 1;
    d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(d.ParCalendrier, avant);
  EXPECT_EQ(d.PeriodeCourante, 3u);
  EXPECT_EQ(d.Domaine, TypeDomaineHebdomadaire::Intervalle(1, 20));
  {
    // With false the week sets are left as they are, even while the guard is alive.
    const TGardeSemainesPeriodeActive sansAnnee(base, false);
    EXPECT_EQ(d.ParCalendrier, avant);
  }
}

TEST_F(EtatsCoursEssai, DeverrouillerToujoursPlaceDeuxSurTroisDemandeMemeSansConfirmations) {
  // Two courses carry the lock to be removed and the third is merely placed. This gives the count
  // 2/3 in the question, and leaves a and b alone in the sheet afterwards.
  const std::uint32_t a = Cours(EC_ToujoursPose, 30), b = Cours(EC_ToujoursPose, 40), c = Cours(EC_Pose, 50);
  Remplir(fiche.Cours, {a, b, c});
  fiches->AfficherConfirmations = false;
  TEnregistreurMessages messages;
  EXPECT_TRUE(DeverrouillerToujoursPlace(true, true, true, true));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, T("WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles") + " (2/3) ?");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBYes | MDBNo);
  EXPECT_EQ(Etat(a), EC_Pose);
  EXPECT_EQ(Etat(b), EC_Pose);
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{a, b}));

  // Answered No: nothing changes and the unlock did not run.
  const std::uint32_t d = Cours(EC_ToujoursPose, 60);
  Remplir(fiche.Cours, {c, d});
  // One message is already recorded, so the first answer stands for that one and mrNo reaches the
  // question about to be asked.
  messages.Reponses = {mrYes, mrNo};
  // Only d of the two selected courses can be unlocked, so the question comes even with
  // confirmations off.
  EXPECT_FALSE(DeverrouillerToujoursPlace(true, true, true, true));
  EXPECT_EQ(Etat(d), EC_ToujoursPose);

  // With every course fully changed and confirmations off, nothing is asked.
  Remplir(fiche.Cours, {d});
  const std::size_t avant = messages.Messages.size();
  EXPECT_TRUE(DeverrouillerToujoursPlace(true, true, true, true));
  EXPECT_EQ(messages.Messages.size(), avant);
  EXPECT_EQ(Etat(d), EC_Pose);
}

TEST_F(EtatsCoursEssai, VerrouillerToujoursPlaceLaisseLesCoursImposesDUnGroupe) {
  // One course in each situation. The first two lines of the question each count one course out of
  // three, and only the placed one changes.
  const std::uint32_t impose = Cours(EC_Impose, 30), pose = Cours(EC_Pose, 40), nonPlace = Cours(EC_NonPlace);
  Remplir(fiche.Cours, {impose, pose, nonPlace});
  TEnregistreurMessages messages;
  EXPECT_TRUE(VerrouillerToujoursPlace(true, true));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte,
            T("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesToujoursPlace") + " (1/3)\r\n" +
                T("WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces") + " (1/3)\r\n" +
                T("WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCours"));
  EXPECT_EQ(Etat(impose), EC_Impose);
  EXPECT_EQ(Etat(pose), EC_ToujoursPose);
  EXPECT_EQ(Etat(nonPlace), EC_NonPlace);

  // Alone, the course locked at its place changes its lock kind.
  Remplir(fiche.Cours, {impose});
  EXPECT_TRUE(VerrouillerToujoursPlace(true, true));
  EXPECT_EQ(messages.Messages.back().Titre, T("WinAffCoursTitreCoursVerrouille"));
  EXPECT_EQ(Etat(impose), EC_ToujoursPose);
}

TEST_F(EtatsCoursEssai, UnVerrouRefuseParLaFacadeNeComptePasCommeModifie) {
  // A child whose record cannot be written makes the facade refuse its father's lock.
  TypeCours f = Lire(fils[1]);
  // The record is a full copy of the child's with this one field altered, and it is written
  // through the cursor with TypeQo::Modifier, not through the facade that is to refuse it.
  f.Discipline = 9999;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), fils[1], &f));
  const std::uint32_t pose = Cours(EC_Pose, 40);
  Remplir(fiche.Cours, {pere, pose});
  TEnregistreurMessages messages;
  // The result is still true when one course of the selection is refused. The refusal shows in the
  // father's state and in its absence from the sheet.
  EXPECT_TRUE(VerrouillerMemePlace(true, true));
  EXPECT_EQ(Etat(pere), EC_Pose);
  EXPECT_EQ(Etat(pose), EC_Impose);
  // Only the course changed is shown in the sheet.
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{pose});
  // A child course is left alone by the step.
  bool modifie = false;
  // The step works on the record under the table's cursor, so the cursor has to be moved to the
  // child first.
  ASSERT_TRUE(TCours::Table(base)->AllerA(fils[0]));
  VerrouillerMemePlaceCoursCourant(modifie);
  EXPECT_FALSE(modifie);
  EXPECT_EQ(Etat(fils[0]), EC_Pose);
}

TEST_F(EtatsCoursEssai, LaVariabiliteSeDemandePourPlusieursCoursEtPasPourUnSeul) {
  const std::uint32_t a = Cours(EC_Pose, 30), b = Cours(EC_Pose, 40);
  fiches->AfficherConfirmations = false;
  TEnregistreurMessages messages;
  Remplir(fiche.Cours, {a});
  EXPECT_TRUE(ModifierFractionnableSelection(0, true));
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_EQ(Lire(a).Fractionnable, 0);

  // Course a is already at 0 from the first part, so b is the only one whose value really changes.
  Remplir(fiche.Cours, {a, b});
  EXPECT_TRUE(ModifierFractionnableSelection(0, true));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, T("WinAffCoursConfirmezModificationTouteLaSelection"));
  EXPECT_EQ(Lire(b).Fractionnable, 0);
  // The course already fixed still counts as modified.
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{a, b}));

  messages.Reponses = {mrYes, mrNo};  // answers in the order of all the messages
  Remplir(fiche.Cours, {a, b});
  // Answering No gives true here, unlike DeverrouillerToujoursPlace, which returns false. That
  // nothing was done shows only in the unchanged value and selection.
  EXPECT_TRUE(ModifierFractionnableSelection(1, true));
  EXPECT_EQ(Lire(a).Fractionnable, 0);
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{a, b}));
}

TEST_F(EtatsCoursEssai, LeRepartiteurDesEtats) {
  // A code that the dispatcher does not handle gives false.
  EXPECT_FALSE(ChangerEtatCours(true, 11, true));

  // Needed before codes 4 and 5, which write the inter-class over the open weeks of the active
  // period.
  ActiverAnneeComplete();
  const std::uint32_t a = Cours(EC_Pose, 30);
  Remplir(fiche.Cours, {a});
  TEnregistreurMessages messages;
  // Codes 4 and 5 put the inter-class on and off, over the year's open weeks; they leave the
  // course's state alone.
  ASSERT_EQ(Lire(a).AvecInterClasse, 0);
  EXPECT_TRUE(ChangerEtatCours(true, 4, true));
  EXPECT_EQ(Lire(a).AvecInterClasse, 1);
  EXPECT_EQ(Etat(a), EC_Pose);
  Remplir(fiche.Cours, {a});
  EXPECT_TRUE(ChangerEtatCours(true, 5, true));
  EXPECT_EQ(Lire(a).AvecInterClasse, 0);
  EXPECT_EQ(Etat(a), EC_Pose);
  // On the marked courses rather than the selection: the father and the simple courses.
  EXPECT_TRUE(ChangerEtatCours(false, 4, true));
  EXPECT_EQ(Lire(a).AvecInterClasse, 1);
  EXPECT_EQ(Lire(pere).AvecInterClasse, 1);
  EXPECT_EQ(Lire(simple).AvecInterClasse, 1);
  EXPECT_TRUE(ChangerEtatCours(false, 5, true));
  EXPECT_EQ(Lire(pere).AvecInterClasse, 0);
  // The codes from here on act on the selection again, and each one starts from the state left by
  // the one before: placed, locked at its place by 1, unlocked by 6, always placed by 2. Changing
  // the order changes the expected states.
  Remplir(fiche.Cours, {a});
  EXPECT_TRUE(ChangerEtatCours(true, 1, true));
  EXPECT_EQ(Etat(a), EC_Impose);
  EXPECT_TRUE(ChangerEtatCours(true, 6, true));
  EXPECT_EQ(Etat(a), EC_Pose);
  EXPECT_TRUE(ChangerEtatCours(true, 2, true));
  EXPECT_EQ(Etat(a), EC_ToujoursPose);
  EXPECT_TRUE(ChangerEtatCours(true, 7, true));
  // Codes 7 and 8 switch the variability off and on; the course is still in its always placed
  // state at this point.
  EXPECT_EQ(Lire(a).Fractionnable, 0);
  EXPECT_TRUE(ChangerEtatCours(true, 8, true));
  EXPECT_EQ(Lire(a).Fractionnable, 1);
}

}  // namespace brevanor::test
