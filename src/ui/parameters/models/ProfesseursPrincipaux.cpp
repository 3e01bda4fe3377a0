/*
 * Builds one teacher's table of classes, lets ticks be toggled in memory, and writes them to the
 * base on validation. Remplir sums the teacher's weekly duration with the classes and turns them
 * into sorted rows; it empties the modified list as well, since that list holds row positions.
 * Cliquer asks EstVerrouillee first, then flips a tick and notes the row. Valider hands the noted
 * rows to ValiderLigne inside one transaction, where the ticks are compared with the class as
 * stored at that moment. The rows keep the main teachers read by Remplir, so only a new Remplir
 * shows the result of a validation.
 */
#include "ui/parameters/models/ProfesseursPrincipaux.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/objects/Format.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr std::int32_t ppcFormatNom = 5;

// Without a translation function the key itself stands in for the text.
std::string ppcTraduire(const TTraductionProfPrincipal& tr, std::string_view cle) {
  return tr ? tr(cle) : std::string(cle);
}

// The councils' report after the validation (an OK box always shown).
TMessageProfPrincipal ppcMessageConseils(std::uint32_t nombre, const TTraductionProfPrincipal& tr) {
  TMessageProfPrincipal m = MessageConseilsDepositionnesPP(nombre, tr);
  // The text is replaced by the caption followed by the count, so 3 councils end it in " (3)".
  m.Texte = ppcTraduire(tr, "FicheZOK_DecoProfPrincipalClasseConseilsDeClasseDepositionnes") + " (" +
            std::to_string(nombre) + ")";
  return m;
}

}  // namespace

TClassesProfPrincipal::TClassesProfPrincipal(TNetBase* base, std::uint32_t professeur)
    : Base(base), Professeur(professeur) {
  // Without a base, Vide stays 0 and Nom empty; Remplir then gives no row and Valider answers
  // false.
  if (Base == nullptr) return;
  Vide = TAccesProfesseurs::NumeroVide(Base);
  Nom = TAccesProfesseurs::GetNomFormate(Base, Professeur, ppcFormatNom);
}

int TClassesProfPrincipal::Remplir() {
  // Ticks not yet validated are lost here: the flags live in the rows and the positions in
  // Modifies mean nothing once the rows are rebuilt.
  Modifies.clear();
  Rangs.clear();
  if (Base == nullptr) return 0;
  TPositionGardee gardeClasses(TableClasse(Base));
  TPositionGardee gardeParties(TAccesPartiesDeClasse::Table(Base));
  TPositionGardee gardeCours(TCours::Table(Base));
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(Base));

  // The teacher's weekly duration with each class, over his weeks in each course.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // Keyed by class and summed over the courses: 1.5 in one course and 2.0 in another give 3.5 for
  // the class.
  std::map<std::uint32_t, double> durees;
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           Base, GenreProfesseur, Professeur, {SC_EnseignementNormal, SC_Remplacement}, annee, 0)) {
    const double duree = TCours::GetDureeStockee(Base, v.Cours).Valeur();
    const double hebdomadaire = DureeHebdomadaireRelation(Base, v.Relation, GenreProfesseur, duree, annee, v.Domaine);
    // A class is counted once per course, whether named itself or through its parts.
    std::set<std::uint32_t> classes;
    for (const std::uint32_t c :
         TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, v.Cours, GenreClasse, v.Domaine))
      classes.insert(c);
    for (const std::uint32_t p :
         TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, v.Cours, GenrePartieDeClasse, v.Domaine))
      classes.insert(TAccesPartiesDeClasse::GetClasse(Base, p));
    // The set holds a class once even when a course names two of its parts, so a course of 2 hours
    // adds 2 and not 4. A part without a class gives 0 and is skipped, and a zero duration creates
    // no entry.
    for (const std::uint32_t c : classes)
      if (c != 0 && hebdomadaire != 0) durees[c] += hebdomadaire;
  }

  const std::uint32_t classeVide = TAccesClasses::NumeroVide(Base);
  TContexteApplication* contexte = Base->Contexte();
  const auto nomDe = [&](std::uint32_t p) {
    return EstAucun(p) ? std::string() : TAccesProfesseurs::GetNomFormate(Base, p, ppcFormatNom);
  };
  (void)TAccesClasses::PourChaque(Base, [&](std::uint32_t classe) {
    if (classe == classeVide) return false;
    TypeClasse a;
    if (!TAccesClasses::LireArticle(Base, classe, a)) return false;
    // Both forms of "nobody", 0 and the no-teacher article, become 0 here, so the locks and hints
    // only have to compare with 0.
    const std::uint32_t premier = EstAucun(a.ProfPrincipal) ? 0 : a.ProfPrincipal;
    const std::uint32_t second = EstAucun(a.ProfPrincipal2) ? 0 : a.ProfPrincipal2;
    const auto d = durees.find(classe);
    const double duree = d != durees.end() ? d->second : 0.0;
    const bool dirige = premier == Professeur || second == Professeur;
    // A class the teacher heads stays in the list without any duration, otherwise he could not
    // untick it.
    if (duree == 0 && !dirige && ClassesEnseignees) return false;
    // This filter comes after the one above and also drops the classes this teacher heads himself.
    if (SansPP && (premier != 0 || second != 0)) return false;
    TLigneAffichage l;
    l.Classe = classe;
    l.Duree = TDuree(duree);
    std::string texte;
    if (contexte != nullptr) TOutilDuree::FormaterDuree(*contexte, l.Duree, texte);
    l.Libelle = TAccesClasses::GetNom(Base, classe) + " (" + texte + ")";
    l.Premier = premier;
    l.Second = second;
    l.NomPremier = nomDe(premier);
    l.NomSecond = nomDe(second);
    l.EstPremier = premier == Professeur;
    l.EstSecond = second == Professeur;
    Rangs.push_back(std::move(l));
    return false;
  });
  // Row positions are settled only from here on. The label carries the duration, so two classes of
  // the same name are ordered by its text, and equal labels keep the order in which they were
  // read.
  std::stable_sort(Rangs.begin(), Rangs.end(),
                   [](const TLigneAffichage& a, const TLigneAffichage& b) { return a.Libelle < b.Libelle; });
  return Nombre();
}

std::string TClassesProfPrincipal::Texte(int ligne, int colonne) const {
  return Valide(ligne) && colonne == ColonneClasse ? Rangs[static_cast<std::size_t>(ligne)].Libelle : std::string();
}

bool TClassesProfPrincipal::EstCoche(int ligne, int colonne) const {
  if (!Valide(ligne)) return false;
  const TLigneAffichage& l = Rangs[static_cast<std::size_t>(ligne)];
  return colonne == ColonnePremier ? l.EstPremier : colonne == ColonneSecond && l.EstSecond;
}

// The locks mix the current ticks with the main teachers read by Remplir. A ticked first role can
// be unticked whatever the duration, while a class without duration takes no new tick as long as
// ClassesEnseignees is on.
bool TClassesProfPrincipal::EstVerrouillee(int ligne, int colonne) const {
  if (!Valide(ligne)) return true;
  const TLigneAffichage& l = Rangs[static_cast<std::size_t>(ligne)];
  const bool sansDuree = ClassesEnseignees && l.Duree.Valeur() == 0;
  if (colonne == ColonnePremier) return (l.EstSecond && !l.EstPremier) || (sansDuree && !l.EstPremier);
  if (colonne != ColonneSecond) return true;
  bool verrou;
  // Once he is ticked somewhere, only a tick as first alone locks the second column. Ticked
  // nowhere, he may become second only beside another first teacher: with teacher 30, a first of
  // 12 opens the cell, while a first of 0 or 30 locks it. Premier is the value read, so unticking
  // his own first role does not open the second.
  if (l.EstPremier || l.EstSecond)
    verrou = l.EstPremier && !l.EstSecond;
  else
    verrou = l.Premier == 0 || l.Premier == Professeur;
  return verrou || (sansDuree && !l.EstSecond);
}

std::string TClassesProfPrincipal::Hint(int ligne, int colonne, const TTraductionProfPrincipal& tr) const {
  if (!Valide(ligne) || (colonne != ColonnePremier && colonne != ColonneSecond)) return {};
  const TLigneAffichage& l = Rangs[static_cast<std::size_t>(ligne)];
  const bool premier = colonne == ColonnePremier;
  // This column's role and the other's.
  const std::uint32_t titulaire = premier ? l.Premier : l.Second, autre = premier ? l.Second : l.Premier;
  const std::string& nomTitulaire = premier ? l.NomPremier : l.NomSecond;
  const bool coche = premier ? l.EstPremier : l.EstSecond;
  // The holders are those read by Remplir but the tick is the current one, so a fresh tick on an
  // empty class goes on to the future hint below.
  if (titulaire == 0 && autre == 0 && !coche) return ppcTraduire(tr, "FicheZOK_DecoProfPrincipalClasseHintSansProf");
  std::string h;
  // Kept only when this column has neither holder nor tick; both branches below overwrite it.
  if (autre != 0) h = ppcTraduire(tr, "FicheZOK_DecoProfPrincipalClasseHintUnSeulProf");
  if (titulaire != 0) {
    h = Formater(ppcTraduire(tr, premier ? "FicheZOK_DecoProfPrincipalClassePP1Hint"
                                         : "FicheZOK_DecoProfPrincipalClassePP2Hint"),
                 {nomTitulaire});
    // He is ticked over another holder: a second line announces that he will replace the one named
    // on the first.
    if (coche && titulaire != Professeur)
      h += "\n" + Formater(ppcTraduire(tr, "FicheZOK_DecoProfPrincipalClasseRempHint"), {Nom});
  } else if (coche) {
    h = Formater(ppcTraduire(tr, premier ? "FicheZOK_DecoProfPrincipalClasseFutur1Hint"
                                         : "FicheZOK_DecoProfPrincipalClasseFutur2Hint"),
                 {Nom});
  }
  return h;
}

bool TClassesProfPrincipal::Cliquer(int ligne, int colonne) {
  if (!Valide(ligne) || (colonne != ColonnePremier && colonne != ColonneSecond) || EstVerrouillee(ligne, colonne))
    return false;
  TLigneAffichage& l = Rangs[static_cast<std::size_t>(ligne)];
  bool& drapeau = colonne == ColonnePremier ? l.EstPremier : l.EstSecond;
  drapeau = !drapeau;
  // The insertion keeps the list sorted and free of duplicates: a click on row 5 turns {2, 7} into
  // {2, 5, 7}. A row toggled back stays listed.
  const auto it = std::lower_bound(Modifies.begin(), Modifies.end(), ligne);
  if (it == Modifies.end() || *it != ligne) Modifies.insert(it, ligne);
  return true;
}

// Answers false only when a main-teacher order is refused, which makes Valider abandon the whole
// transaction.
bool TClassesProfPrincipal::ValiderLigne(TContexteProfPrincipal& c, const TLigneAffichage& l,
                                         std::uint32_t& depositionnes) {
  TypeClasse a;
  if (!TAccesClasses::LireArticle(Base, l.Classe, a)) return true;  // gone meanwhile: nothing to set
  // The roles before any change of this call; the four tests below all rely on them, not on the
  // names kept in the row.
  const std::uint32_t f = a.ProfPrincipal, s = a.ProfPrincipal2;
  // The outcome is ignored: whatever happens with the councils, the row goes on.
  if (!l.EstPremier && !l.EstSecond && l.Duree.Valeur() == 0)
    (void)RetirerProfesseurDesConseilsDeClasse(c, Professeur, l.Classe);
  // An unticked role the teacher holds is left; the first before the second.
  if (!l.EstPremier && f == Professeur && !ModifierProfPrincipalDeClasse(Base, l.Classe, Vide, false)) return false;
  if (!l.EstSecond && s == Professeur && !ModifierProfPrincipalDeClasse(Base, l.Classe, Vide, true)) return false;
  // A ticked role he does not hold is given through the nomination; declined, nothing changes.
  const auto nommer = [&](bool second) {
    // Stays false when the nomination does not run the callback, so a declined nomination counts
    // as accepted and the other rows go on. Only an order refused inside the callback makes the
    // row fail.
    bool refuse = false;
    (void)NommerProfPrincipal(c, Professeur, l.Classe, depositionnes, [&] {
      refuse = !ModifierProfPrincipalDeClasse(Base, l.Classe, Professeur, second);
      return !refuse;
    });
    return !refuse;
  };
  if (l.EstPremier && f != Professeur && !nommer(false)) return false;
  if (l.EstSecond && s != Professeur && !nommer(true)) return false;
  // A class left with a second but no first: the second becomes the first.
  TypeClasse apres;
  // Read again, because the orders above may have emptied or filled either role.
  if (TAccesClasses::LireArticle(Base, l.Classe, apres) && EstAucun(apres.ProfPrincipal) &&
      !EstAucun(apres.ProfPrincipal2)) {
    // The number is kept before the role is emptied. With no first and a second of 41, the second
    // is cleared and then 41 set as first, so 41 is at no point in both roles.
    const std::uint32_t second = apres.ProfPrincipal2;
    if (!ModifierProfPrincipalDeClasse(Base, l.Classe, Vide, true) ||
        !ModifierProfPrincipalDeClasse(Base, l.Classe, second, false))
      return false;
  }
  return true;
}

bool TClassesProfPrincipal::Valider(TContexteProfPrincipal& c) {
  if (Base == nullptr || c.Consultation || Modifies.empty()) return false;
  TPositionGardee garde(TableClasse(Base));
  // Shared by the rows of the validation, so the user gets one total and not a message per class.
  std::uint32_t depositionnes = 0;
  const bool fait = EssayerDansTransaction(Base, [&] {
    for (const int i : Modifies)
      if (Valide(i) && !ValiderLigne(c, Rangs[static_cast<std::size_t>(i)], depositionnes)) return false;
    return true;
  });
  if (!fait) return false;
  // Reported after the transaction, so councils are not announced for a validation that was given
  // up.
  if (depositionnes > 0) {
    const TMessageProfPrincipal m = ppcMessageConseils(depositionnes, c.Traduire);
    // Without a question handler the report is dropped and the validation still succeeds.
    if (c.Questions != nullptr) (void)c.Questions->Poser(m);
  }
  return true;
}

}  // namespace brevanor
