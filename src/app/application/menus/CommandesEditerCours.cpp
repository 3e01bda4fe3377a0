// The Edit menu's commands on courses: selecting every course of the grid, and those that run
// several orders (transforming, permuting groups, distributing by teacher, making complex
// courses precise, removing the distribution mode), each inside one base transaction.
#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/application/menus/CommandesEditer.h"
#include "app/application/menus/MenusRegles.h"
#include "containers/TableauDomaine.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Resultat.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// TexteTraduit answers the text of a translation key, so what the helpers of this file receive are
// keys, never text ready to show.
std::string coursTexte(std::string_view cle) { return TexteTraduit(cle); }
std::string coursTextes(std::string_view premiere, std::string_view seconde) {
  return coursTexte(premiere) + "\r\n" + coursTexte(seconde);
}

// ---- The course selections.

void editerToutSelectionnerGrille(IContexteCommandes& x, const TElementMenu& e) {
  TCommandesMenus& s = x.Commandes();
  ICommandesFenetresAffichage& f = *s.FenetresAffichage;
  const TCommandeMenu c{e};
  // Read once, before the deselection, so that both tests below rest on the same answer.
  const bool zoom = f.GrilleZoomExiste();
  if (zoom) f.DeselectionnerGrillesZoom();
  // Without a zoom grid, or when neither condition holds, the selection comes from the
  // courses-of-a-resource window instead.
  if (zoom && (DernierGenreRessource() || x.GenreAffichageCourant() == 7)) {
    s.Extractions->DefinirSelectionSurGrille(true);
    const ICommandesFenetresAffichage::TGrilleZoom grille = f.GrilleCouranteZoom();
    std::vector<std::uint8_t> genres;
    // A grid of kind 6 is searched under two resource kinds, 2 and 3; any other grid kind is
    // converted to a single one.
    if (grille.Genre == 6) genres = {2, 3};
    else genres = {GenreGrilleVersGenreRessource(grille.Genre)};
    std::vector<std::uint32_t> cours;
    // The same course can come back under both kinds, so it is kept only at its first appearance:
    // {10, 11} then {11, 12} gives 10, 11, 12.
    for (const std::uint8_t genre : genres)
      for (const std::uint32_t n : s.Donnees->CoursDesRessourcesLiees(grille.Ressource, genre, grille.AvecClasses, grille.AvecParties))
        if (std::find(cours.begin(), cours.end(), n) == cours.end()) cours.push_back(n);
    // The sheet is filled before it is shown, and the zoom grids, deselected at the start, show
    // the new selection last.
    x.RemplirFicheCours(cours);
    x.AfficherFicheCours();
    x.AfficherCoursDansFiches(cours);
    f.MontrerSelectionGrillesZoom();
    // The zoom grid can exist without being visible; the courses grid is then opened. Its answer
    // is ignored because the selection is already made.
    if (!f.GrilleZoomVisible()) (void)s.Listes->OuvrirGrilleCours(c);
  } else {
    // This branch fills the sheet without showing it, then refreshes the window with Mode 2 as its
    // first display choice.
    x.RemplirFicheCours(x.CoursDeRessource());
    (void)f.ActualiserCoursDeRessource(TCommandeMenu{e, 2});
  }
  x.ActualiserListeCourante(e.Tag != 0);
}

// ---- The commands that run several orders: one base transaction each.

// Runs the work inside one transaction of the current base (none without a base): committed
// when the work succeeds, rolled back whole when it fails or raises. A commit that fails is
// shown and answers false.
bool editerEnTransaction(IContexteCommandes& x, const std::function<bool()>& travail) {
  // Without a base the work still runs, and its own answer is returned unchanged.
  TNetBaseZoK* base = x.Base();
  if (base == nullptr) return travail();
  TTransactionGardee transaction(base->DebuterTransaction(false));
  // A false from the work is returned without a message: whatever the user must be told has to
  // come from the work itself.
  if (!travail()) {
    transaction.Annuler();
    return false;
  }
  // Valider answers an error object when the commit fails and nothing when it succeeds; the holder
  // takes ownership of it, so it is freed after its message is shown.
  if (TPossede<TErreur> erreur{transaction.Valider()}) {
    x.Afficher(erreur->Message());
    return false;
  }
  return true;
}

// Preparing the transformation fills both counts and can stop the command. With 5 courses of which
// 3 can be transformed, the window runs in a transaction and the message then ends with "(2/5)".
// With 0 transformable, no transaction is opened but the message is still shown.
void editerTransformer(IContexteCommandes& x, const TElementMenu& e) {
  ICommandesParametres& p = *x.Commandes().Parametres;
  const TCommandeMenu c{e};
  std::int32_t nombre = 0, transformables = 0;
  if (!p.PreparerTransformationCours(c, nombre, transformables)) return;
  // A failed or cancelled transformation leaves here, so the message below never counts courses
  // whose change was rolled back.
  if (transformables != 0 && !editerEnTransaction(x, [&] { return p.TransformerCours(c); })) return;
  if (const std::optional<std::string> message = MessageTransformationCours(nombre, transformables))
    x.Afficher(*message, transformables == 0 ? std::string() : " ");
}

// The verdict decides the path: negative, the check has already shown its message and the command
// stops; 0, the user is asked, then the course is duplicated; 1 to 5, the reason for the refusal
// is shown.
void editerPermuterGroupes(IContexteCommandes& x, const TElementMenu& e) {
  ICommandesDonnees& d = *x.Commandes().Donnees;
  const TCommandeMenu c{e};
  const std::uint32_t cours = x.CoursCourant();
  const std::int32_t verdict = d.VerifierPermutationGroupes(c, cours);
  if (verdict < 0) return;
  if (verdict == 0) {
    if (x.Demander(coursTextes("FicMenusMenuPermuterGroupesConfirmation1", "FicMenusMenuPermuterGroupesConfirmation2")) !=
        TReponseQuestion::Oui)
      return;
    std::vector<std::uint32_t> nouveaux;
    {
      // Puts the course table back on the starting course when this block ends, whether the
      // transaction succeeded, failed or raised. The block closes before the list refresh below,
      // which therefore finds the table already repositioned.
      const TALaSortie retour([&] { x.PositionnerCours(cours); });
      if (editerEnTransaction(x, [&] { return d.DupliquerEtPermuterGroupes(c, cours, nouveaux); })) {
        x.ActualiserAffichageCourant();
        x.AfficherCoursDansFiches(nouveaux);
        x.AfficherFicheCours();
      }
    }
  } else if (const std::string_view cle = ClePermutationImpossible(verdict); !cle.empty()) {
    x.Afficher(coursTexte(cle), coursTexte("FicMenusMenuPermuterGroupesTraitementImpossible"));
  }
  // Reached after a refusal and after an attempted permutation, even one rolled back; a negative
  // verdict or an answer other than Yes returns earlier.
  x.ActualiserListe(7);
}

void editerRepartirParProfesseur(IContexteCommandes& x, const TElementMenu& e) {
  if (x.Demander(coursTexte("FicMenusTransformationCoursSimpleEtIndependant"),
                 coursTexte("FicMenusTransformationCoursSimpleEtIndependantTitre")) != TReponseQuestion::Oui)
    return;
  TCommandesMenus& s = x.Commandes();
  const TCommandeMenu c{e, e.Tag == 1 ? 1 : 0};
  // Taken before the transaction, because the sheet is read again after the new courses are shown
  // and the refresh needs the state from before.
  const std::vector<std::uint32_t> copie = x.CoursFicheCours();
  std::vector<std::uint32_t> crees, nonRepartis;
  (void)editerEnTransaction(x, [&] {
    // Everything below runs with the transaction still open, including the question on the courses
    // left over. A false here rolls back before anything is shown.
    if (!s.Donnees->RepartirParProfesseur(c, crees, nonRepartis)) return false;
    // The answer only chooses which courses are shown, those created or those left over; it does
    // not undo the distribution. Both lists are declared outside the lambda, so the pointer stays
    // valid.
    const std::vector<std::uint32_t>* montrer = &crees;
    if (!nonRepartis.empty() && x.Demander(QuestionCoursNonRepartis(nonRepartis.size())) == TReponseQuestion::Oui)
      montrer = &nonRepartis;
    x.AfficherCoursDansFiches(*montrer);
    x.AfficherFicheCours();
    // The answer of this refresh is that of the whole work: false rolls the distribution back too.
    return s.Listes->ActualiserApresModificationCours(c, x.CoursFicheCours(), copie);
  });
}

// The texts of the periods for the questions on changed courses.
std::string editerPeriodeActive(const IContexteCommandes& x) {
  return coursTexte("WinAffCoursPeriodeActive") + " " + x.NomPeriodeCourante();
}

// Collects what the question depends on and leaves the wording to QuestionModificationCours, which
// needs no context. Both callers first take out the courses that cannot be changed, so the counts
// concern only those that will be.
TQuestionModificationCours editerQuestion(IContexteCommandes& x, const std::vector<std::uint32_t>& cours,
                                          const TTextesModificationCours& textes) {
  ICommandesListes& l = *x.Commandes().Listes;
  TSituationCours situation;
  situation.Nombre = cours.size();
  situation.AnneeComplete = x.SemainesAnneeComplete();
  situation.HorsSemaines = l.CoursHorsSemainesCourantes(cours);
  situation.Cloturees = l.PeriodesClotureesDesCours(cours);
  situation.Fixes = l.NombreCoursFixes(cours);
  situation.PeriodeActive = editerPeriodeActive(x);
  return QuestionModificationCours(situation, textes);
}

void editerPreciserCoursComplexes(IContexteCommandes& x, const TElementMenu& e) {
  TCommandesMenus& s = x.Commandes();
  const TCommandeMenu c{e};
  const std::vector<std::uint32_t> selection = x.CoursFicheCours();
  std::vector<std::uint32_t> cours;
  // Children are replaced by their father, each father once: two selected children of course 10
  // give the single entry 10.
  for (const std::uint32_t n : selection) {
    const std::uint32_t pere = s.Donnees->CoursPereDe(n);
    if (std::find(cours.begin(), cours.end(), pere) == cours.end()) cours.push_back(pere);
  }
  // Counted before the removal, to tell an empty selection (silent return) from one whose courses
  // were all taken out (message), and to choose the singular or plural text.
  const std::size_t nombre = cours.size();
  (void)s.Listes->RetirerCoursNonModifiables(cours);
  if (cours.empty()) {
    if (nombre == 0) return;
    const bool annee = x.SemainesAnneeComplete();
    const char* cle = annee ? (nombre == 1 ? "FicMenusCeCoursNonPrecisable" : "FicMenusCesCoursNonPrecisables")
                            : (nombre == 1 ? "FicMenusCeCoursNonPrecisableSurPeriodeAcive"
                                           : "FicMenusCesCoursNonPrecisablesSurPeriodeAcive");
    x.Afficher(coursTexte(cle), annee ? std::string() : editerPeriodeActive(x));
    x.AfficherCoursDansFiches(selection);
    return;
  }
  // No text is given for a single course, so one course with nothing in the way is changed without
  // a question.
  const TQuestionModificationCours q =
      editerQuestion(x, cours, {std::nullopt, coursTexte("WinAffCoursConfirmezModificationTouteLaSelection"),
                                coursTexte("WinAffCoursConfirmezModification")});
  if (q.Question && x.Demander(*q.Question, q.Titre) != TReponseQuestion::Oui) {
    x.AfficherCoursDansFiches(selection);
    return;
  }
  // This call can shorten the list, even to nothing, hence the second test for an empty list.
  s.Listes->AvertirCoursDejaPrecises(c, cours);
  if (cours.empty()) {
    x.AfficherCoursDansFiches(selection);
    return;
  }
  const std::vector<std::uint32_t> copie = cours;
  TNetBaseZoK* base = x.Base();
  const bool fait = editerEnTransaction(x, [&] {
    {
      s.Listes->DebuterMiseAJourCours();
      // Ends the grouped update on every way out of the block, including the early return and an
      // exception.
      const TALaSortie fin([&] { s.Listes->TerminerMiseAJourCours(); });
      // Declared after the guard, so destroyed before it: the grouped update ends last. It stays
      // empty when there is no base, no context or no timetable.
      std::optional<TCompactageBloque> compactage;
      if (base != nullptr && base->Contexte() != nullptr)
        if (TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())) compactage.emplace(*edt, cours);
      // The dialog opens only if the first step succeeded; a false from either rolls the
      // transaction back.
      if (!s.Calcul->PreciserCoursComplexes(c, cours) || !s.DialoguesCours->AfficherCoursComplexes(c, cours)) return false;
    }
    // Placed after the inner block so that the grouped update has ended, and the list is
    // refreshed, before the courses are shown.
    x.AfficherCoursDansFiches(cours);
    return s.Donnees->ActualiserRelationsClasseMatiere(c, cours, copie);
  });
  if (!fait) return;
  x.ActualiserAffichages();
  const std::uint8_t k = x.TypeAffichageCourant(), g = x.GenreAffichageCourant();
  // Only the lists of genres 3 and 5 are sorted again, and only in the work groups of kind 4 or 5.
  if ((k == 4 || k == 5) && (g == 3 || g == 5)) (void)s.Listes->TrierListe(c, g);
}

void editerDepersonnaliser(IContexteCommandes& x, const TElementMenu& e) {
  TCommandesMenus& s = x.Commandes();
  const bool selection = e.Tag == 1;
  const TCommandeMenu c{e, selection ? 1 : 0};
  // The selection as the user made it, before any removal, so that it can be shown again if the
  // question is refused.
  const std::vector<std::uint32_t> gardee = selection ? x.CoursFicheCours() : std::vector<std::uint32_t>{};
  std::vector<std::uint32_t> cours = selection ? gardee : s.Extractions->CoursExtraitsDansSemaines();
  const std::size_t nombre = cours.size();
  // The text counting the courses taken out is shown only when none is left; an empty list from
  // the start returns silently.
  const std::string nonModifiables = s.Listes->RetirerCoursNonModifiables(cours);
  if (cours.empty()) {
    if (nombre != 0) x.Afficher(nonModifiables);
    return;
  }
  const std::string supprimer =
      coursTexte("FicMenusLaSuppressionDuModeDeRepartitionSupprimeToutesLesPersonnalisations") + "\r\n";
  const char* confirmation =
      selection ? "FicMenusConfirmezCetteSuppressionSurTouteLaSelection" : "FicMenusConfirmezCetteSuppressionSurTousLesCoursExtraits";
  // Both texts begin with the warning on lost personalisations, so here even a single course with
  // nothing in the way is asked about.
  const TQuestionModificationCours q = editerQuestion(
      x, cours,
      {supprimer + coursTexte("FicMenusConfirmezCetteSuppression"), supprimer + coursTexte(confirmation),
       coursTexte(selection ? "WinAffCoursConfirmezModificationTouteLaSelection" : "WinAffCoursConfirmezModificationCoursExtraits")});
  if (q.Question && x.Demander(*q.Question, q.Titre) != TReponseQuestion::Oui) {
    if (selection) x.AfficherCoursDansFiches(gardee);
    return;
  }
  const std::vector<std::uint32_t> copie = cours;
  (void)s.Extractions->ReinitialiserGrilles(c);
  // The grids are reset and the sheet hidden only after consent, and before the courses change.
  x.CacherFicheCours();
  (void)editerEnTransaction(x, [&] {
    {
      s.Listes->DebuterMiseAJourCours();
      // The inner block ends the grouped update before the displays are brought in line below, on
      // success as on failure.
      const TALaSortie fin([&] { s.Listes->TerminerMiseAJourCours(); });
      if (!s.Donnees->SupprimerModeRepartition(c, cours)) return false;
    }
    return s.Listes->ActualiserApresModificationCours(c, cours, copie);
  });
}

// Links each handler name to its routine. A routine missing from this table is not part of what
// CommandesEditerCours returns.
constexpr TCommandeEditerEcrite CommandesCours[] = {
    {"ToutSelectionnerBisClick", editerToutSelectionnerGrille},
    {"CmdTransformerCoursClick", editerTransformer},
    {"CmdPermuterGroupesClick", editerPermuterGroupes},
    {"CmdRepartirParProfesseurClick", editerRepartirParProfesseur},
    {"CmdPreciserCoursComplexesClick", editerPreciserCoursComplexes},
    {"CmdDepersonnaliserLeCoursClick", editerDepersonnaliser},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole program.
std::span<const TCommandeEditerEcrite> CommandesEditerCours() { return CommandesCours; }

std::optional<std::string> MessageTransformationCours(std::int32_t nombre, std::int32_t transformables) {
  // Tested before equality, so 0 out of 0 answers that no course was modified rather than nothing.
  if (transformables == 0) return TexteTraduit("WinAffCoursAucunCoursModifie");
  if (transformables == nombre) return std::nullopt;
  return TexteTraduit("WinAffCoursDesCoursPasModifies") + " (" + std::to_string(nombre - transformables) + "/" +
         std::to_string(nombre) + ")";
}

// The views returned point to string literals and never dangle. Verdicts 0 and -1 fall in the
// default case.
std::string_view ClePermutationImpossible(std::int32_t verdict) {
  switch (verdict) {
    case 1:
    case 2:
    case 3: return "FicMenusMenuPermuterGroupesImpossibleCours";
    case 4: return "FicMenusMenuPermuterGroupesImpossiblePeriode";
    case 5: return "FicMenusMenuPermuterGroupesImpossibleCloture";
    default: return {};
  }
}

std::string QuestionCoursNonRepartis(std::size_t nombre) {
  if (nombre == 1) return TexteTraduit("WinReparCoursNa") + "\r\n" + TexteTraduit("WinReparLeSelectionner");
  return Formater(TexteTraduit("WinReparCoursNont"), {static_cast<std::int32_t>(nombre)}) + "\r\n" +
         TexteTraduit("WinReparLesSelectionner");
}

// Three situations, in order of priority: part of the year with courses outside the working weeks,
// whole year with closed periods, and nothing in the way. Only the first two set a title, and only
// there can the warning on fixed courses appear. With no course the result is empty.
TQuestionModificationCours QuestionModificationCours(const TSituationCours& s, const TTextesModificationCours& textes) {
  TQuestionModificationCours q;
  if (s.Nombre == 0) return q;
  const bool un = s.Nombre == 1;
  const std::string confirmez = TexteTraduit("WinAffCoursConfirmezModification");
  const std::string fixes =
      s.Fixes != 0 ? "\r\n" + TexteTraduit(un ? "WinAffCoursAttentionCoursFixe" : "WinAffCoursAttentionCoursFixes") : std::string();
  std::string cloturees;
  // Joins the names with a separator before each one but the first: "A" and "B" give "A, B".
  for (const std::string& nom : s.Cloturees) cloturees += (cloturees.empty() ? "" : ", ") + nom;
  cloturees = TexteTraduit(s.Cloturees.size() == 1 ? "WinAffCoursPeriodeCloturee" : "WinAffCoursPeriodesCloturees") + " " +
              cloturees;
  // On part of the year the closed periods are not consulted; they count only when the working
  // weeks cover the whole year.
  if (!s.AnneeComplete) {
    if (!s.HorsSemaines) {
      q.Question = un ? textes.UnCours : std::optional<std::string>(textes.PlusieursCours);
    } else {
      q.Titre = s.PeriodeActive + fixes;
      // One course ends with the common confirmation, several with the command's own, which names
      // the selection or the extracted courses.
      q.Question = un ? TexteTraduit("WinAffCoursLeCoursEstModifieSurPeriodeActive") + "\r\n" + confirmez
                      : TexteTraduit("WinAffCoursLesCoursSontModifiésSurPeriodeActive") + "\r\n" + textes.PeriodeActive;
    }
  } else if (!s.Cloturees.empty()) {
    q.Titre = cloturees + fixes;
    q.Question = TexteTraduit(un ? "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees"
                                 : "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees") +
                 "\r\n" + confirmez;
  } else {
    q.Question = un ? textes.UnCours : std::optional<std::string>(textes.PlusieursCours);
  }
  return q;
}

}  // namespace brevanor
