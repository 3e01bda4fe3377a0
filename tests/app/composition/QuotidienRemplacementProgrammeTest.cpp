// In the composed program, a replacement chosen for a course on a week makes its substitute in
// one validation, and the grids then find that substitute among the course's linked courses and
// in the course's place for the replacing teacher.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "daily/windows/CadreCoursFiche.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "daily/windows/ListeElevesSelectionFiche.h"
#include "daily/windows/RemplacementEtenduFiche.h"
#include "ui/kit/windows/Messages.h"
#include "ui/displays/AffichagesProgramme.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "daily/windows/models/SelectionRemplacantZones.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/OutilsCours.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "kernel/TableauIndices.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/grid/CreationCoursGrille.h"
#include "ui/grid/models/VerificationsDepot.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {

// The fixture adds no state to EditionOuverte. A test composes Application, opens the base and
// builds its own school before creating courses. The message hook and the list behind MessagesDits
// live outside the fixture, so a test that uses them has to clear and reset them itself.
class QuotidienRemplacementProgramme : public EditionOuverte {};

TEST_F(QuotidienRemplacementProgramme, AReplacementMakesItsSubstituteAndTheGridsFindIt) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), ecole)) << ecole.Erreur;
  // Teachers 0 and 1 are both read below, so a shorter list has to stop the test here instead of
  // being indexed past its end.
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t absent = ecole.Professeurs[0], remplacant = ecole.Professeurs[1];
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                                 GenreProfesseur, std::vector<std::uint32_t>{absent});
  ASSERT_NE(cours, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, 2, PS_SemaineAB, annee, 0, 3)));
  // The interval from 3 to 3 is week 3 alone, while the course itself was placed for the whole
  // year. What the replacement makes must stay inside that one week.
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(3, 3);

  TRemplacementParZones r(base, GenreProfesseur, absent);
  // The order matters: the zones are prepared for the course and the week, the substitute is
  // selected for them, and then the choice is applied. One course on one week gives a single zone
  // to replace, which is checked before a teacher is selected.
  r.PreparerPourCours(cours, semaine);
  ASSERT_EQ(r.ZonesARemplacer().Valeurs(cours).size(), 1u);
  r.Selectionner(static_cast<std::int32_t>(remplacant), true);
  std::string erreur;
  ASSERT_EQ(r.Appliquer(&erreur), TIssueRemplacement::Applique) << erreur;
  // The family lists the normal course first and its substitutes after it. Size 2 therefore means
  // one substitute was made, at index 1; a course without a substitute gives size 1.
  const std::vector<std::uint32_t> famille = CoursNormalEtSubstituts(base, cours, semaine).Cours;
  ASSERT_EQ(famille.size(), 2u);
  const std::uint32_t substitut = famille[1];
  EXPECT_EQ(TCours::GetStatut(base, substitut), 2);

  TContexteGrilles* grilles = ContexteGrilles();
  ASSERT_NE(grilles, nullptr);
  // ContexteGrilles() is called without a base, so the context is pointed at the base just opened
  // before its absences are questioned.
  grilles->Base = base;
  TTableauIndices lies;
  grilles->GetAbsences().CoursLiesSemaine(cours, semaine, lies);
  // The linked courses leave out the course asked about: the family has two members, but one
  // number comes back and it is the substitute's.
  EXPECT_EQ(lies.GetNombreElements(), 1);
  EXPECT_TRUE(lies.Contient(substitut));
  // Grid genre 1 is the teachers'.
  EXPECT_TRUE(grilles->GetAbsences().SubstitutPrendLaPlace(cours, 1, remplacant, 2, 3));
  // Each refusal changes one thing from the accepted question. Here place 2 is kept but week 4
  // lies outside the substitute's domain; on the next line the week is right but the teacher is
  // the absent one, whom the substitute does not have.
  EXPECT_FALSE(grilles->GetAbsences().SubstitutPrendLaPlace(cours, 1, remplacant, 2, 4));
  EXPECT_FALSE(grilles->GetAbsences().SubstitutPrendLaPlace(cours, 1, absent, 2, 3));
}

// The week-by-week grids' creation tool, answered by the program: an exceptional course made
// on a week with no normal course behind it, given the drawn strip's teacher, placed on its
// week only when the place is free, and deleted.
TEST_F(QuotidienRemplacementProgramme, AnExceptionalCourseIsMadeGivenItsTeacherPlacedWhereFreeAndDeleted) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), ecole)) << ecole.Erreur;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t professeur = ecole.Professeurs[0];
  const std::uint32_t normal = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                                  GenreProfesseur, std::vector<std::uint32_t>{professeur});
  // The teacher's normal course takes place 2 for the whole year, so it also exists on week 3. The
  // exceptional course is later laid at 6, away from it, to show that the two do not disturb each
  // other.
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, normal, 2, PS_SemaineAB, annee, 0, 3)));
  TContexteGrilles* grilles = ContexteGrilles();
  ASSERT_NE(grilles, nullptr);
  grilles->Base = base;
  ASSERT_NE(grilles->CoursExceptionnels, nullptr) << "installed by the program";
  ICoursExceptionnelsGrilles& exceptionnels = *grilles->CoursExceptionnels;
  TEmploiDuTempsParSemaine& couche = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(3, 3);

  // Creation answers 0 when it refuses, so 0 can never be taken for a course number. A zero length
  // and an empty week domain are tried separately, each with the other argument valid, so that
  // each check is proved by itself.
  EXPECT_EQ(exceptionnels.CreerCoursExceptionnel(0, semaine), 0u) << "no length";
  EXPECT_EQ(exceptionnels.CreerCoursExceptionnel(1, {}), 0u) << "no week";
  const std::uint32_t c = exceptionnels.CreerCoursExceptionnel(2, semaine);
  ASSERT_NE(c, 0u);
  TypeCours lu;
  // The record is read back from the base to show what creation stored: the length asked for, a
  // replacement status and no place yet. Teacher and place come from two further calls, in that
  // order.
  ASSERT_TRUE(TCours::Lire(base, c, lu));
  EXPECT_EQ(lu.StatutCours, SC_Remplacement);
  EXPECT_EQ(lu.Duree, 2u);
  EXPECT_EQ(lu.Etat, EC_NonPlace);
  EXPECT_EQ(TSubstituts::CoursNormal(couche, c), 0u) << "no normal course behind it";
  exceptionnels.AttacherRessources(c, GenreProfesseur, professeur, semaine);
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, c, GenreProfesseur, professeur));
  // Past the grid: refused, nothing changed.
  const TGrilleSemaine grille = GrilleDeBase(base);
  // With places counted from 0, days times steps per day is the first number past the grid: 5 days
  // of 8 steps would give 40, one after the last place, 39. The refusal is again 0, and the state
  // read next must still be unplaced.
  EXPECT_EQ(exceptionnels.PlacerCoursExceptionnel(c, grille.NombreJours * grille.PasParJour, semaine), 0u);
  EXPECT_EQ(TCours::GetEtat(base, c), EC_NonPlace);
  // A free place: placed there on the week only, the teacher's course left as it was.
  const std::uint32_t pose = exceptionnels.PlacerCoursExceptionnel(c, 6, semaine);
  // From here the test follows the number returned by the placement, not the one given to it,
  // because the returned course is the one that carries the place and the week.
  ASSERT_NE(pose, 0u);
  EXPECT_EQ(TCours::GetPlace(base, pose), 6u);
  EXPECT_EQ(TCours::GetDomaine(base, pose), semaine);
  EXPECT_NE(TCours::GetEtat(base, pose), EC_NonPlace);
  // The teacher's yearly course must not have been altered on week 3 by a placement made elsewhere
  // on that same week.
  EXPECT_FALSE(couche.CoursModifieSurDomaine(normal, semaine));
  exceptionnels.SupprimerSubstitut(pose);
  EXPECT_FALSE(TCours::Existe(base, pose));
}

// The messages said while a test runs, and the answer given to every question.
std::vector<std::string>& MessagesDits() {
  // The list is built on the first call and lives until the program ends, so messages from one
  // test would still be there in the next. Tests clear it before counting. Both answering
  // functions of this file write to it.
  static std::vector<std::string> dits;
  return dits;
}
// The parameter list has to match what the hook expects, although the text alone is used. The
// answer is mrYes whatever the message is, including one that merely informs, so tests tell a
// question from a refusal by the text kept.
int RepondreOui(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int, int,
                bool) {
  MessagesDits().push_back(texte);
  return mrYes;
}

// A teacher's row dragged out of a frame of the course card onto no grid takes him off the
// course on the card's week (a substitute with the other teacher), after the confirmation; a
// substitute with no normal course keeps its only teacher.
TEST_F(QuotidienRemplacementProgramme, ATeacherDroppedOutOfAFrameLeavesTheCourseOnTheWeekButALoneOneStays) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), ecole)) << ecole.Erreur;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t garde = ecole.Professeurs[0], retire = ecole.Professeurs[1];
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0, GenreProfesseur,
                                                 std::vector<std::uint32_t>{garde, retire});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, 2, PS_SemaineAB, annee, 0, 3)));
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(3, 3);
  // The list is emptied before the hook is installed, so the counts below concern this test's
  // messages alone.
  MessagesDits().clear();
  CrochetAfficherMessage = &RepondreOui;
  TFicheCoursActualisee* carte = FicheCoursActualisee();
  carte->SetBase(base);
  carte->ContexteFiche = 1;
  // Shows a course on the week, finds its frame and the teacher's row, and drops that row outside.
  // True means a row was found and dropped, not that the teacher left the course: the refused drop
  // at the end also returns true. The return comes straight after the drop, so the frame and its
  // rows are not read again once the drop may have changed them.
  const auto deposer = [&](std::uint32_t c, std::uint32_t professeur) {
    TTableauIndices l;
    (void)l.Inserer(c);
    carte->Afficher(l, semaine, nullptr);
    carte->Reconstruire();
    for (const auto& cadre : carte->Cadres()) {
      if (cadre->Cours != c) continue;
      const auto& lignes = cadre->Lignes();
      for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Genre == GenreProfesseur && lignes[i].Ressource == professeur) {
          // The point lies far off to the upper left, where no grid can receive the row, so the
          // drop counts as taking the teacher out.
          cadre->DeposerLigne(static_cast<int>(i), QPoint(-5000, -5000));
          return true;
        }
    }
    return false;
  };
  // The frame's panel says the course's place on the week and its frequency.
  {
    TTableauIndices l;
    (void)l.Inserer(cours);
    carte->Afficher(l, semaine, nullptr);
    carte->Reconstruire();
    ASSERT_FALSE(carte->Cadres().empty());
    const TCadreFicheCours& cadre = *carte->Cadres()[0];
    // isVisibleTo asks whether the label would show if its panel did, so the check holds even when
    // the card is not on the screen.
    ASSERT_TRUE(cadre.LabelValeurPlace->isVisibleTo(cadre.PanelInformations)) << "a placed course";
    // The text expected is the one for place 2 on week 3. It is searched inside the caption, which
    // may hold other words around it.
    EXPECT_NE(cadre.LabelValeurPlace->Caption().toStdString().find(TexteDatePlace(base, 2, 3)), std::string::npos);
    EXPECT_TRUE(cadre.LabelValeurFrequence->isVisibleTo(cadre.PanelInformations));
    EXPECT_GT(cadre.LabelValeurPlace->x(), cadre.LabelValeurDuree->x()) << "after the duration";
    EXPECT_FALSE(cadre.ImageCoEnseignement->isVisibleTo(cadre.PanelInformations));
    // The sheet's options changed through the configuration button: the frames follow them.
    TConfigFicheCours& config = ContexteDialoguesCours(*base->Contexte()).ConfigFicheCours;
    config.AfficherFrequence = 0;
    // This callback takes the place of the configuration dialog and reports it as accepted. The
    // setting was already changed just above, so the card has only to notice it and rebuild.
    carte->ConfigurerFiche = [] { return true; };
    const int avant = carte->Reconstructions();
    carte->ChangerConfiguration();
    EXPECT_GT(carte->Reconstructions(), avant);
    // The frames are fetched again from the card after the rebuild, because the reference taken
    // earlier may belong to a frame that has been replaced.
    ASSERT_FALSE(carte->Cadres().empty());
    EXPECT_FALSE(carte->Cadres()[0]->LabelValeurFrequence->isVisibleTo(carte->Cadres()[0]->PanelInformations));
    EXPECT_TRUE(carte->Cadres()[0]->LabelValeurPlace->isVisibleTo(carte->Cadres()[0]->PanelInformations));
    config.AfficherFrequence = 1;
  }
  ASSERT_TRUE(deposer(cours, retire));
  ASSERT_EQ(MessagesDits().size(), 1u) << "the confirmation only";
  EXPECT_EQ(MessagesDits()[0], TexteTraduit("WinEditeEnleverRessourceCours"));
  // Taking the teacher off on one week does not edit the yearly course. It makes a substitute for
  // week 3 at the same place 2 with the remaining teacher, so the family grows to two while the
  // normal course keeps both teachers.
  const std::vector<std::uint32_t> famille = CoursNormalEtSubstituts(base, cours, semaine).Cours;
  ASSERT_EQ(famille.size(), 2u);
  const std::uint32_t substitut = famille[1];
  EXPECT_EQ(TCours::GetDomaine(base, substitut), semaine);
  EXPECT_EQ(TCours::GetPlace(base, substitut), 2u);
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, substitut, GenreProfesseur, garde));
  EXPECT_FALSE(TRelationCoursRessource::Existe(base, substitut, GenreProfesseur, retire));
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, cours, GenreProfesseur, retire)) << "the year keeps him";

  // An exceptional course of one teacher: refused, said, unchanged.
  TContexteGrilles* grilles = ContexteGrilles();
  ASSERT_NE(grilles, nullptr);
  grilles->Base = base;
  ASSERT_NE(grilles->CoursExceptionnels, nullptr);
  // This course is created directly as an exceptional one, so no normal course stands behind it.
  // It receives one teacher and goes to place 8, away from the course at 2.
  const std::uint32_t seul = grilles->CoursExceptionnels->CreerCoursExceptionnel(1, semaine);
  ASSERT_NE(seul, 0u);
  grilles->CoursExceptionnels->AttacherRessources(seul, GenreProfesseur, retire, semaine);
  const std::uint32_t pose = grilles->CoursExceptionnels->PlacerCoursExceptionnel(seul, 8, semaine);
  ASSERT_NE(pose, 0u);
  // Clearing here makes the next count speak of the second drop alone. A single message, the
  // refusal, then proves that no confirmation was asked before it.
  MessagesDits().clear();
  ASSERT_TRUE(deposer(pose, retire));
  ASSERT_EQ(MessagesDits().size(), 1u);
  EXPECT_EQ(MessagesDits()[0], TexteTraduit("WinEditeImpossibleSupprimerUniqueRessource"));
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, pose, GenreProfesseur, retire));
  // The hook outlives the test, so it is removed to keep later tests from having their messages
  // answered here.
  CrochetAfficherMessage = nullptr;
  carte->Masquer();
}

// The extended replacement window in the composed program: a teacher and a free room chosen at
// another start of the week make the substitute there with that room in place of the course's.
TEST_F(QuotidienRemplacementProgramme, TheExtendedWindowMakesTheSubstituteAtTheStartChosenWithTheRoomChosen) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 2), ecole)) << ecole.Erreur;
  // The test needs a second room to choose in place of the course's own, so the school is
  // described with one more room than in the tests above.
  ASSERT_GE(ecole.Salles.size(), 2u);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t absent = ecole.Professeurs[0], remplacant = ecole.Professeurs[1];
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                                 GenreProfesseur, std::vector<std::uint32_t>{absent});
  // The course was created with its teacher alone; its room is attached by a separate order that
  // takes a list of courses, here a list of one. Without this room, the final check that the
  // substitute has dropped it would prove nothing.
  const std::uint32_t cible[] = {cours};
  for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreSalle, {}, {ecole.Salles[0]}, annee))
    ASSERT_EQ(r.Nombre, 0u);
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, 2, PS_SemaineAB, annee, 0, 3)));
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(3, 3);
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  // The window is prepared with the course, the week and the absent teacher before a start is
  // chosen, since the candidates and free rooms asked for next are those of start 6. Teacher and
  // room are both found in what the window offers before being chosen.
  f->Preparer(base, cours, semaine, GenreProfesseur, absent);
  f->ChoisirPlace(6);
  const std::vector<std::uint32_t> candidats = f->Candidats(6);
  ASSERT_NE(std::find(candidats.begin(), candidats.end(), remplacant), candidats.end());
  const std::vector<std::uint32_t> libres = f->SallesLibres(6);
  ASSERT_NE(std::find(libres.begin(), libres.end(), ecole.Salles[1]), libres.end());
  f->ChoisirRemplacant(remplacant);
  f->ChoisirSalle(ecole.Salles[1]);
  ASSERT_EQ(f->Valider(), mrOk);
  const std::vector<std::uint32_t> famille = CoursNormalEtSubstituts(base, cours, semaine).Cours;
  ASSERT_EQ(famille.size(), 2u);
  const std::uint32_t substitut = famille[1];
  // The substitute sits at 6 although the course it stands for is at 2: the start chosen in the
  // window wins over the original place.
  EXPECT_EQ(TCours::GetPlace(base, substitut), 6u);
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, substitut, GenreProfesseur, remplacant));
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, substitut, GenreSalle, ecole.Salles[1]));
  EXPECT_FALSE(TRelationCoursRessource::Existe(base, substitut, GenreSalle, ecole.Salles[0]));
}

// The zoomed timetable's answers in the composed program follow the docked student selection
// list: shown or not, a row selected or not, the student picked.
TEST_F(QuotidienRemplacementProgramme, TheZoomedTimetableReadsTheDockedStudentSelection) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 1, 2, 2, 1);
  // Two students per class, with a single class answered by the callback below, give the two rows
  // expected in the list.
  d.ElevesParClasse = 2;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
  TApplicationGrilleZoomProgramme zoom(*Application);
  // Before a list is docked, the answers are a plain false and student 0, not a failure. The same
  // answers must return once the list is hidden at the end.
  EXPECT_FALSE(zoom.SelectionElevesAffichee());
  EXPECT_EQ(zoom.EleveCourantSelection(), 0u);
  QWidget hote;
  hote.resize(200, 300);
  AfficherSelectionEleves(&hote, 0, base);
  TFicheListeElevesSelection* liste = SelectionElevesAffichee();
  ASSERT_NE(liste, nullptr);
  // The list asks this callback which resources the display has selected. It captures the school
  // by reference, so the school must outlive its use by the list.
  liste->SelectionAffichage = [&ecole] {
    return std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GenreClasse, ecole.Classes[1]}};
  };
  zoom.RafraichirSelectionEleves(false);
  ASSERT_EQ(liste->LignesEleves().size(), 2u);
  EXPECT_TRUE(zoom.SelectionElevesAffichee());
  EXPECT_FALSE(zoom.SelectionElevesAvecLignes()) << "nothing picked yet";
  // List positions count from 1 while the vector of students counts from 0, so position 2 is the
  // student at index 1. The pick has to be applied before the zoomed timetable can report it.
  SelectionnerPosition(*liste->Liste()->ListeInterne(), 2);
  liste->AppliquerEleveChoisi();
  EXPECT_TRUE(zoom.SelectionElevesAvecLignes());
  EXPECT_EQ(zoom.EleveCourantSelection(), liste->LignesEleves()[1]);
  zoom.RafraichirSelectionEleves(true);
  EXPECT_EQ(zoom.EleveCourantSelection(), liste->LignesEleves()[1]) << "refilled, the pick kept";
  // The list is hidden while its host widget is still alive, as the host is a local variable
  // destroyed when the test ends.
  MasquerSelectionEleves();
  EXPECT_FALSE(zoom.SelectionElevesAffichee());
  EXPECT_EQ(zoom.EleveCourantSelection(), 0u);
}

// Seeded sequences of replacements, cancellations, restorations, study halls and deletions
// of substitutes on a small school: after each, every substitution link names two courses,
// its substitute is coherent, and no course keeps two identical substitutes on a week.
TEST_F(QuotidienRemplacementProgramme, SeededSequencesOfDailyOperationsKeepTheLinksSound) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  // The four teachers have fixed roles: 0 and 1 teach the two normal courses, 2 and 3 serve solely
  // as replacements. A replacement thus never picks a teacher who already has one of the normal
  // courses.
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 4, 1, 1), ecole)) << ecole.Erreur;
  TContexteApplication& contexte = *base->Contexte();
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, base->GetNumero());
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  std::vector<std::uint32_t> normaux;
  for (std::uint32_t k = 0; k < 2; ++k) {
    const std::uint32_t c = CreerUnCoursSimple(*facade, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                               GenreProfesseur, std::vector<std::uint32_t>{ecole.Professeurs[k]});
    ASSERT_NE(c, 0u);
    // The two courses start apart, at 2 + 3 * 0 = 2 and 2 + 3 * 1 = 5, for the whole year.
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*facade, c, 2 + 3 * k, PS_SemaineAB, annee, 0, 3)));
    normaux.push_back(c);
  }
  // The card menu's orders are open to this base.
  ASSERT_FALSE(DialogueEnConsultation(base));
  std::uint32_t plusDeLiens = 0;  // the sequences made substitutes at some point
  // Checks the whole base after a step in two passes: first the links one by one, then the
  // substitutes of each normal course two by two. The lambda returns nothing, as the ASSERT macros
  // need, and they leave the lambda alone; the caller looks for failures afterwards to stop the
  // test.
  const auto verifier = [&](const std::string& etape) {
    TNetGenre* liens = TableRelationCoursSubstitut(base);
    ASSERT_NE(liens, nullptr);
    plusDeLiens = std::max(plusDeLiens, TypeQo::NombreArticles(liens->Curseur()));
    std::set<std::tuple<std::uint32_t, std::int32_t, std::uint32_t>> vus;
    // Positions in the table run from 1 to the number of records, both included.
    for (std::uint32_t n = 1; n <= TypeQo::NombreArticles(liens->Curseur()); ++n) {
      TypeRelationCoursSubstitut l;
      ASSERT_TRUE(LireRelationCoursSubstitut(base, TypeQo::ArticleALaPosition(liens->Curseur(), n, 0), l)) << etape;
      EXPECT_TRUE(TCours::Existe(base, l.CoursNormal) && TCours::Existe(base, l.CoursSubstitut)) << etape;
      EXPECT_FALSE(l.Domaine.EstVide()) << etape;
      EXPECT_TRUE(TSubstituts::SubstitutCoherent(edt, l.CoursSubstitut)) << etape;
    }
    // Weeks 1 to 6 are the ones the steps can draw. Index 0 of the family is the normal course, so
    // pairs start at 1: a family of 4 gives the pairs 1-2, 1-3 and 2-3. Identical substitutes are
    // a failure when both cover the week examined; the same content on different weeks is allowed.
    for (const std::uint32_t normal : normaux)
      for (std::int32_t w = 1; w <= 6; ++w) {
        TypeDomaineHebdomadaire semaine;
        semaine.Inclure(w);
        const std::vector<std::uint32_t> f = CoursNormalEtSubstituts(base, normal, semaine).Cours;
        for (std::size_t i = 1; i < f.size(); ++i)
          for (std::size_t j = i + 1; j < f.size(); ++j)
            EXPECT_FALSE(TCours::GetDomaine(base, f[i]).Contient(w) && TCours::GetDomaine(base, f[j]).Contient(w) &&
                         TSubstituts::SubstitutsIdentiques(edt, f[i], f[j]))
                << etape << ": " << f[i] << " and " << f[j] << " on week " << w;
      }
  };
  // The school is not rebuilt between seeds: seed 2 starts from what seed 1 left, so the 36 steps
  // form one long history and a failure under seed 3 needs the earlier seeds to be replayed too.
  for (const unsigned graine : {1u, 2u, 3u}) {
    // The C++ standard fixes the numbers this generator gives for a seed, and the draws use a
    // plain remainder, not a library distribution, so a sequence is the same everywhere. Adding or
    // removing a draw shifts every later step.
    std::mt19937 alea(graine);
    for (int pas = 0; pas < 12; ++pas) {
      const std::uint32_t normal = normaux[alea() % normaux.size()];
      const std::int32_t w = 1 + static_cast<std::int32_t>(alea() % 6);
      TypeDomaineHebdomadaire semaine;
      semaine.Inclure(w);
      const std::vector<std::uint32_t> famille = CoursNormalEtSubstituts(base, normal, semaine).Cours;
      // The first substitute of the week is taken, or 0 when there is none. Cases 3 and 4 then do
      // nothing, while 5 and 6 fall back on the normal course.
      const std::uint32_t substitut = famille.size() > 1 ? famille[1] : 0;
      const unsigned operation = alea() % 8;
      const std::string etape = "seed " + std::to_string(graine) + " step " + std::to_string(pas) + " op " +
                                std::to_string(operation) + " week " + std::to_string(w);
      try {
        switch (operation) {
          case 0: {  // a replacement by another teacher
            // The absent teacher must be the one who teaches the course drawn: normaux[0] belongs
            // to teacher 0 and the other course to teacher 1.
            TRemplacementParZones r(base, GenreProfesseur, ecole.Professeurs[normal == normaux[0] ? 0 : 1]);
            r.PreparerPourCours(normal, semaine);
            // 2 + (0 or 1) selects teacher 2 or 3. Whether the replacement is accepted does not
            // matter here, as the links are checked in either case.
            r.Selectionner(static_cast<std::int32_t>(ecole.Professeurs[2 + alea() % 2]), true);
            (void)r.Appliquer();
            break;
          }
          case 1: {  // cancelled by hand
            // Receives the weeks cancelled. The test does not read it, since its judgement rests
            // on the links alone.
            TypeDomaineHebdomadaire annulees;
            edt.AnnulerCoursSurDomaine(normal, semaine, annulees, false, 0);
            break;
          }
          case 2:
            (void)edt.RetablirCoursSurDomaine(normal, semaine, false, 0);
            break;
          case 3:
            if (substitut != 0) (void)TSubstituts::SupprimerSubstitut(edt, substitut, 0);
            break;
          case 4:
            if (substitut != 0)
              (void)TSubstituts::MettreEnPermanence(edt, substitut, semaine, TCours::GetStatut(base, substitut) != 4);
            break;
          // The daily grids' card menu: the duration of the family's course on the week, its
          // cancellation or the substitute's deletion, the normal course sent to study hall.
          case 5:
            ModifierDureeCoursSurSemaines(base, substitut != 0 ? substitut : normal, semaine,
                                          1 + static_cast<int>(alea() % 2));
            break;
          case 6:
            AnnulerOuSupprimerCoursSurSemaines(base, substitut != 0 ? substitut : normal, semaine);
            break;
          // The draw goes from 0 to 7, so this case is operation 7. It acts on the normal course
          // even when a substitute exists on the week.
          default:
            BasculerPermanenceCoursSurSemaines(base, normal, semaine);
            break;
        }
      } catch (const std::exception& e) {
        // A refused operation is allowed; it must leave the links sound.
        (void)e;
      }
      // The check stands after the catch, so a step that threw halfway is examined like one that
      // succeeded.
      verifier(etape);
      // Stopping at the first failing step keeps the report on the operation that broke the links,
      // not on those that then worked from a damaged state.
      if (::testing::Test::HasFailure()) return;
    }
  }
  // The figure is the largest number of links present at one time, not a total. Without it,
  // sequences in which every operation was refused would pass with an empty table.
  EXPECT_GE(plusDeLiens, 2u);
}

}  // namespace brevanor::test

namespace brevanor::test {

// In the composed program the week-by-week placements meet the teacher's own course: an
// exceptional course laid over it on its week is refused.
TEST_F(QuotidienRemplacementProgramme, AWeekPlacementOverTheTeachersOwnCourseIsRefused) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), ecole)) << ecole.Erreur;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t professeur = ecole.Professeurs[0];
  const std::uint32_t normal = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                                  GenreProfesseur, std::vector<std::uint32_t>{professeur});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, normal, 2, PS_SemaineAB, annee, 0, 3)));
  TEmploiDuTempsParSemaine& couche = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  // The week layer reaches the absences through its services; this is checked first because the
  // next line calls through the pointer.
  ASSERT_NE(couche.Services().Absences, nullptr);
  EXPECT_NE(couche.Services().Absences->CreerAnalyseur(29), nullptr);
  TContexteGrilles* grilles = ContexteGrilles();
  ASSERT_NE(grilles, nullptr);
  grilles->Base = base;
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(3, 3);
  const std::uint32_t c = grilles->CoursExceptionnels->CreerCoursExceptionnel(1, semaine);
  ASSERT_NE(c, 0u);
  grilles->CoursExceptionnels->AttacherRessources(c, GenreProfesseur, professeur, semaine);
  // The yearly course holds place 2 on week 3 as on other weeks, and the exceptional course has
  // the same teacher. The placement is refused with 0 and the course stays unplaced, without being
  // deleted.
  EXPECT_EQ(grilles->CoursExceptionnels->PlacerCoursExceptionnel(c, 2, semaine), 0u);
  EXPECT_EQ(TCours::GetEtat(base, c), EC_NonPlace);
}

}  // namespace brevanor::test

namespace brevanor::test {
namespace {
// The answering function reads its reply here, so the test can switch from No to Yes between two
// validations without changing the hook.
int reponseQuestion = mrNo;
// Filled together with MessagesDits, one title per text, so the same index means the same message.
// The two lists must be cleared together.
std::vector<std::string> titresDits;
int RepondreEtNoter(bool, const std::string& texte, const std::string& titre, std::uint8_t, std::uint8_t, QWidget*, int,
                    int, int, bool) {
  MessagesDits().push_back(texte);
  titresDits.push_back(titre);
  return reponseQuestion;
}
}  // namespace

// The extended window's start meets another course in the course's own room (the room asked
// for whatever its use): the placement question is asked; No leaves the base as it was, Yes
// makes the substitute there.
TEST_F(QuotidienRemplacementProgramme, TheExtendedWindowAsksWhenItsStartMeetsACourseAndOnlyYesPlaces) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK* base = &Ouvrir();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 3, 1, 1), ecole)) << ecole.Erreur;
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t absent = ecole.Professeurs[0], remplacant = ecole.Professeurs[1], autre = ecole.Professeurs[2];
  // Both courses will share this one room. The substitute teacher is free at 6, so the meeting
  // that raises the question comes from the room and not from a teacher.
  const std::uint32_t salle = ecole.Salles[0];
  const std::uint32_t cours = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                                 GenreProfesseur, std::vector<std::uint32_t>{absent});
  const std::uint32_t voisin = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, 1, ecole.Matieres[0], 0,
                                                  GenreProfesseur, std::vector<std::uint32_t>{autre});
  for (const std::uint32_t c : {cours, voisin}) {
    const std::uint32_t cible[] = {c};
    for (const auto& r : ModifierRessourcesCours(*edt, cible, GenreSalle, {}, {salle}, annee)) ASSERT_EQ(r.Nombre, 0u);
  }
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, 2, PS_SemaineAB, annee, 0, 3)));
  // The neighbour holds start 6 all year, which includes week 3, exactly where the window is about
  // to put the substitute.
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*edt, voisin, 6, PS_SemaineAB, annee, 0, 3)));
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(3, 3);
  MessagesDits().clear();
  titresDits.clear();
  CrochetAfficherMessage = &RepondreEtNoter;
  // The destructor removes the hook on any way out, including the early return of a failed ASSERT,
  // so the next test does not inherit these answers.
  struct TRendre {
    ~TRendre() { CrochetAfficherMessage = nullptr; }
  } rendre;
  std::unique_ptr<TFicheSelectionRemplacantEtendu> f(TFicheSelectionRemplacantEtendu::Creer());
  // Goes through the whole choice from Preparer onwards, so that the second attempt starts from
  // the same settings as the first and not from what the refusal left in the window.
  const auto choisir = [&] {
    f->Preparer(base, cours, semaine, GenreProfesseur, absent);
    f->CBSalleCoursInitialDispo->SetChecked(true);
    f->ChoisirPlace(6);
    const std::vector<std::uint32_t> candidats = f->Candidats(6);
    EXPECT_NE(std::find(candidats.begin(), candidats.end(), remplacant), candidats.end());
    f->ChoisirRemplacant(remplacant);
  };
  const auto valider = [&] {
    choisir();
    return f->Valider();
  };
  // The choices are made before the bytes are taken, and Valider is called by itself afterwards.
  // Any difference found in the files can then come from the validation alone.
  choisir();
  const auto avant = OctetsFichiersBase(base);
  reponseQuestion = mrNo;
  EXPECT_EQ(f->Valider(), mrCancel) << "refused: the window stays";
  ASSERT_EQ(MessagesDits().size(), 1u) << "the placement question only";
  EXPECT_EQ(titresDits.back(), TexteTraduit("WinGrillConfirmationPlacementSubstitut")) << "the placement question";
  // Comparing the files' bytes catches any write at all, where the family's size, checked next,
  // would show just a leftover substitute.
  EXPECT_EQ(OctetsFichiersBase(base), avant) << "nothing changed";
  EXPECT_EQ(CoursNormalEtSubstituts(base, cours, semaine).Cours.size(), 1u);
  reponseQuestion = mrYes;
  EXPECT_EQ(valider(), mrOk);
  // The list was not cleared after the first attempt, so 2 means one question per validation.
  ASSERT_EQ(MessagesDits().size(), 2u);
  EXPECT_EQ(MessagesDits()[1], MessagesDits()[0]) << "the same question";
  const std::vector<std::uint32_t> famille = CoursNormalEtSubstituts(base, cours, semaine).Cours;
  ASSERT_EQ(famille.size(), 2u);
  // After Yes the substitute stands at 6 even though the neighbour's course is in the same room
  // there: the answer lets the placement through despite the meeting.
  EXPECT_EQ(TCours::GetPlace(base, famille[1]), 6u);
  EXPECT_TRUE(TRelationCoursRessource::Existe(base, famille[1], GenreProfesseur, remplacant));
}

}  // namespace brevanor::test
