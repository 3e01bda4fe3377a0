/*
 * Builds what a display of the services to hand out among teachers shows, and carries out the
 * changes asked from it. Actualiser reads the base into sorted rows with totals, prunes the
 * selection, then refills the teacher, subject, incompatibility and level lists, which depend on
 * the selected teachers. Each modifying method checks its preconditions, asks for confirmation
 * where needed, and hands its steps to EnUnTout, directly or through Modifier. EnUnTout runs the
 * steps, keeps the text of a refusal in Message and calls Actualiser whatever the outcome.
 * Selections are kept as numbers, not as rows, so they survive these rebuilds.
 */
#include "forecast/distribution/models/ModeleRepartitionParProfesseur.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/models/OutilsModelesCalcul.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/RelationsProfNiveau.h"
#include "model/forecast/TransactionsPrevision.h"
#include "model/forecast/repartition/RegroupementServices.h"
#include "model/forecast/repartition/RelationsProfsIncompatibles.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// Sort value given to rows that have none in the sorted column: being the largest 32-bit integer,
// it puts them after the others.
constexpr std::int32_t mrpVide = std::numeric_limits<std::int32_t>::max();

// Durations are held in days throughout, so 0.125 stands for 3 hours; the formatting follows the
// settings of the application context.
std::string mrpDuree(const TContexteApplication& contexte, double jours) {
  std::string texte;
  TOutilDuree::FormaterDuree(contexte, TDuree(jours), texte);
  return texte;
}

}  // namespace

// Gives the reason of a failed distribution as a text, or an empty string for a total line, a
// child service, a service in another state or a cause outside the table.
std::string InfoCauseEchec(const TLigneRegroupementRepartition& ligne) {
  // Indexed directly by the service's Cause, so the order of these keys must follow the numbering
  // of the causes: cause 0 reads the first key, cause 9 the last.
  static constexpr const char* causes[] = {
      "FicAffRepartitionParProfesseurParProfceInconnu",
      "FicAffRepartitionParProfesseurParProfcePasDeProfPourMatiere",
      "FicAffRepartitionParProfesseurParProfcePasDeProfPourNiveau",
      "FicAffRepartitionParProfesseurParProfcePasDeProfPourDiscipline",
      "FicAffRepartitionParProfesseurParProfceProfAutoIncompatible",
      "FicAffRepartitionParProfesseurParProfceProfsIncompatibles",
      "FicAffRepartitionParProfesseurParProfceMemeProfPourCoursComplexe",
      "FicAffRepartitionParProfesseurParProfceIncompatibiliteIndispProfs",
      "FicAffRepartitionParProfesseurParProfceHSMaxProfAtteint",
      "FicAffRepartitionParProfesseurMaxClasseAtteintPourNiveau"};
  // The bound on Cause is tested before the table is read; a cause added without its key therefore
  // yields no text instead of a read past the end.
  if (ligne.Service == 0 || !ligne.EstPere || ligne.Etat != EtatEnEchecRepart || ligne.Cause >= std::size(causes))
    return {};
  // The same 22 spaces go on both sides, which keeps the text centred in its own width.
  const std::string marge(22, ' ');
  return marge + TexteModele(causes[ligne.Cause]) + marge;
}

// Also supplies the heading of a total line, taken from a row of the value being totalled. Columns
// that have no text of their own, such as the lock or the optional mark, give an empty string.
std::string TexteDeColonne(const TLigneRegroupementRepartition& ligne, std::int32_t colonne) {
  switch (colonne) {
    case ColRegroupementVide:
    case ColRegroupementDiscipline: return ligne.TexteDiscipline;
    case ColRegroupementDuree: return ligne.TexteDuree;
    case ColRegroupementMatiere: return ligne.TexteMatiere;
    case ColRegroupementClasses: return ligne.TexteClasses;
    case ColRegroupementProfSouhaite: return ligne.TexteProfSouhaite;
    case ColRegroupementProfAffecte: return ligne.TexteProfAffecte;
    default: return {};
  }
}

TModeleRepartitionParProfesseur::TModeleRepartitionParProfesseur(TContexteApplication& contexte,
                                                                 std::int32_t numeroBase)
    : Contexte(contexte), NumeroBase(numeroBase) {}

// The sort values are worked out while the rows are read, so changing the column needs a full
// rebuild and not just another sort.
void TModeleRepartitionParProfesseur::Trier(std::int32_t colonne) {
  ColonneTri = colonne;
  Actualiser();
}

// erase returns 0 when the group was not open, and that is the case in which it is opened. While
// TousOuverts is set, children show whatever this set holds.
void TModeleRepartitionParProfesseur::BasculerGroupe(std::uint32_t groupe) {
  if (!Ouverts.erase(groupe)) Ouverts.insert(groupe);
  Actualiser();
}

// Works in two passes, because a child may be read before its parent: the first reads the services
// and records each parent's sort value, the second gives that value to the children and picks the
// rows to show. Sorting, totals and the dependent lists follow.
void TModeleRepartitionParProfesseur::Actualiser() {
  Lignes.clear();
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  TNetGenre* table = base != nullptr ? TableServicesRepartition(base) : nullptr;
  if (table == nullptr) {
    Selection.clear();
    return;
  }
  // The teachers' positions in name order; the empty and the not-designated teacher are none.
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  // Ranks start at 1, which leaves 0 free to mean "no teacher" in the rows and in the sort.
  std::map<std::uint32_t, std::int32_t> position;
  std::int32_t rang = 0;
  (void)TAccesProfesseurs::PourChaque(base, 3, [&](std::uint32_t n) {
    // The callback returns false to go on to the next teacher; here the whole list is wanted.
    if (n != vide && n != nonDesigne) position[n] = ++rang;
    return false;
  });
  // An unknown number, the empty teacher and the not-designated teacher all come back as 0, so
  // callers need a single test for "a real teacher".
  const auto rangDe = [&](std::uint32_t prof) {
    const auto i = position.find(prof);
    return i != position.end() ? i->second : 0;
  };

  // The disciplines in name order (the empty one is none), the classes in name order.
  const std::uint32_t sansDiscipline = TDiscipline::NumeroVide(base);
  // Same convention as for the teachers: ranks from 1, and a discipline absent from the map counts
  // as 0.
  std::map<std::uint32_t, std::int32_t> rangDiscipline;
  rang = 0;
  (void)TDiscipline::PourChaque(base, 3, [&](std::uint32_t n, const TypeDiscipline&) {
    if (n != sansDiscipline) rangDiscipline[n] = ++rang;
    return false;
  });
  // Pairs of name and number: classes with the same name are ordered by number, which keeps the
  // ranks the same from one rebuild to the next.
  std::vector<std::pair<std::string, std::uint32_t>> nomsClasses;
  (void)TAccesClasses::PourChaque(base, [&](std::uint32_t n) {
    TypeClasse k;
    if (TAccesClasses::LireArticle(base, n, k) && !TAccesClasses::EstVideArticle(k))
      nomsClasses.emplace_back(TAccesClasses::GetNom(base, n), n);
    return false;
  });
  std::sort(nomsClasses.begin(), nomsClasses.end());
  // Rank i + 1 belongs to entry i of nomsClasses, so a name is read back with rank - 1.
  // nomsClasses must not be reordered after this point.
  std::map<std::uint32_t, std::int32_t> rangClasse;
  for (std::size_t i = 0; i < nomsClasses.size(); ++i)
    rangClasse[nomsClasses[i].second] = static_cast<std::int32_t>(i + 1);

  std::vector<TLigneRegroupementRepartition> lignes;
  // Filled by the parents alone and read in the second pass, once every service has been seen.
  std::map<std::uint32_t, std::int32_t> valeurDuGroupe;
  std::set<std::uint32_t> existants;
  for (const std::uint32_t n : NumerosSelonIndex(table, 1)) {
    TypeServiceRepartition s;
    if (!LireServiceRepartition(base, n, s)) continue;
    // Recorded for children of closed groups too; the selection is pruned against this set, so
    // closing a group does not deselect its children.
    existants.insert(n);
    TLigneRegroupementRepartition l;
    l.Service = n;
    l.EstPere = s.EstPere != 0;
    // A parent is its own group. Parent and children thus share one number, which the sort uses to
    // keep them together.
    l.Groupe = l.EstPere ? n : s.NumeroServicePere;
    l.Duree = s.DureeService;
    l.Etat = s.EtatService;
    l.Cause = s.CauseEchec;
    l.Facultatif = s.ProfDeLaDiscipline == 0;
    // An empty or not-designated teacher becomes 0 here, and the service then counts as having
    // nobody.
    l.ProfAffecte = rangDe(s.Professeur) != 0 ? s.Professeur : 0;
    // The wish is kept when IndiceProfInitial is 0 and the teacher is a real one; otherwise the
    // row has no wished teacher.
    l.ProfSouhaite = s.IndiceProfInitial == 0 && rangDe(s.ProfInitial) != 0 ? s.ProfInitial : 0;
    l.TexteDuree = mrpDuree(Contexte, s.DureeService);
    const auto d = rangDiscipline.find(s.Discipline);
    const std::int32_t positionDiscipline = d != rangDiscipline.end() ? d->second : 0;
    if (positionDiscipline != 0) l.TexteDiscipline = TDiscipline::GetNom(base, s.Discipline);
    if (s.Matiere != 0) l.TexteMatiere = TMatiere::LibelleDe(base, s.Matiere);
    // Holds ranks, not class numbers, so that sorting it gives the name order for both the text
    // and the sort value.
    std::vector<std::int32_t> classes;
    for (const std::uint32_t k : ClassesDuServiceRepartition(base, n))
      if (const auto r = rangClasse.find(k); r != rangClasse.end()) classes.push_back(r->second);
    std::sort(classes.begin(), classes.end());
    // unique removes adjacent duplicates, hence the sort just before: ranks 5, 3, 5 become 3, 5
    // and each class is named once.
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    for (const std::int32_t k : classes)
      l.TexteClasses += (l.TexteClasses.empty() ? "" : ", ") + nomsClasses[static_cast<std::size_t>(k - 1)].first;
    if (l.ProfAffecte != 0) l.TexteProfAffecte = TAccesProfesseurs::GetNom(base, l.ProfAffecte);
    // A locked service shows no wished teacher.
    if (l.ProfSouhaite != 0 && l.Etat != EtatVerrouilleRepart)
      l.TexteProfSouhaite = TAccesProfesseurs::GetNom(base, l.ProfSouhaite);
    if (l.Etat == EtatVerrouilleRepart)
      l.Verrou = "VerrouRouge";
    else if (l.Etat == EtatEnEchecRepart)
      l.Verrou = "i+Vert";
    // Stays 0 when the service has nothing in the sorted column, or when the column has no case
    // below.
    std::int32_t v = 0;
    switch (ColonneTri) {
      case ColRegroupementVide:
      case ColRegroupementDiscipline: v = positionDiscipline; break;
      case ColRegroupementMatiere: v = static_cast<std::int32_t>(TMatiere::RangLibelle(base, s.Matiere)); break;
      case ColRegroupementClasses:
        // The first class weighs a thousand times its rank and the others add theirs: ranks 3, 5
        // and 6 give 3000 + 5 + 6 = 3011, placed after a service with class 3 alone, at 3000.
        for (std::size_t i = 0; i < classes.size(); ++i) v += i == 0 ? classes[i] * 1000 : classes[i];
        break;
      // Optional services get 1 and come first; the others get 0, which is turned into the last
      // position below.
      case ColRegroupementFacultatif: v = l.Facultatif ? 1 : 0; break;
      // Days turned into whole seconds, so that equal durations compare equal as integers: 0.125
      // day gives 10800.
      case ColRegroupementDuree: v = static_cast<std::int32_t>(std::lround(s.DureeService * 86400)); break;
      // The rank is compared and not the teacher's number, which gives name order.
      case ColRegroupementProfSouhaite: v = rangDe(l.ProfSouhaite); break;
      case ColRegroupementProfAffecte: v = rangDe(l.ProfAffecte); break;
      case ColRegroupementVerrou: v = l.Etat; break;
      default: break;
    }
    // A value of 0 means nothing to sort by. Left as it is, it would put these rows at the top,
    // since the other ranks start at 1.
    l.ValeurTri = v == 0 ? mrpVide : v;
    if (l.EstPere) valeurDuGroupe[n] = l.ValeurTri;
    lignes.push_back(std::move(l));
  }
  // A group's children take their group's value; they are shown while it is opened.
  std::vector<TLigneRegroupementRepartition> montrees;
  for (TLigneRegroupementRepartition& l : lignes) {
    if (l.EstPere) {
      // l is moved from here and must not be read again in this turn; the group's value was saved
      // in the first pass for that reason.
      montrees.push_back(std::move(l));
      continue;
    }
    const auto g = valeurDuGroupe.find(l.Groupe);
    // A child whose parent was not read has no value to sort under and is left out.
    if (g == valeurDuGroupe.end()) continue;
    // Replaces the value worked out from the child's own data: a child with another subject than
    // its parent would otherwise leave its group under a sort by subject.
    l.ValeurTri = g->second;
    if (TousOuverts || Ouverts.contains(l.Groupe)) montrees.push_back(std::move(l));
  }
  // Groups of equal value are separated by their number, and a parent comes before its children
  // since true is greater than false. The sort being stable, children of one group keep the order
  // in which they were read.
  std::stable_sort(montrees.begin(), montrees.end(), [](const auto& a, const auto& b) {
    if (a.ValeurTri != b.ValeurTri) return a.ValeurTri < b.ValeurTri;
    if (a.Groupe != b.Groupe) return a.Groupe < b.Groupe;
    return a.EstPere > b.EstPere;
  });

  for (std::size_t i = 0; i < montrees.size(); ++i) {
    Lignes.push_back(montrees[i]);
    if (!AvecCumuls) continue;
    // Equal values are contiguous after the sort, so a run ends at the last row or where the next
    // value differs. Values 2, 2, 5 give a total after the second row and one after the third.
    const bool finDeValeur = i + 1 == montrees.size() || montrees[i + 1].ValeurTri != montrees[i].ValeurTri;
    if (!finDeValeur) continue;
    // The total line of this value: the top-level rows' hours summed.
    TLigneRegroupementRepartition total;
    total.ValeurTri = montrees[i].ValeurTri;
    std::uint32_t prof = 0;
    // Goes through all the rows but keeps the parents of this value. Children are left out, so
    // opening or closing a group does not change the total.
    for (const auto& l : montrees)
      if (l.EstPere && l.ValeurTri == total.ValeurTri) {
        total.Duree += l.Duree;
        total.TexteValeur = TexteDeColonne(l, ColonneTri);
        // Meaningful for the two teacher sorts, where all the rows of a run share this teacher;
        // with another column the value is set but the test below discards it.
        prof = ColonneTri == ColRegroupementProfSouhaite ? l.ProfSouhaite : l.ProfAffecte;
      }
    total.TexteCumul = TexteModele("FicAffRepartitionParProfesseurTotalHeures") + " " + mrpDuree(Contexte, total.Duree);
    TypeProfesseur p;
    // For the rows without a teacher prof is 0, and their total shows hours with neither
    // contribution nor gap.
    if ((ColonneTri == ColRegroupementProfSouhaite || ColonneTri == ColRegroupementProfAffecte) && prof != 0 &&
        TAccesProfesseurs::LireArticle(base, prof, p)) {
      // What the teacher can give, in days, held at 0 when the deductions exceed the service: 0.75
      // less 0.125 and 0 leaves 0.625, that is 15 hours.
      const double apport = std::max(0.0, p.QuotiteService - p.AHE - p.Decharge);
      total.TexteApport = TexteModele("FicAffRepartitionParProfesseurApport") + " " + mrpDuree(Contexte, apport);
      // Compared in whole minutes, so that equal hours show no gap.
      const double ecart = std::round((total.Duree - apport) * 1440) / 1440;
      // The sign shown is the reverse of the computed one. 15 hours given against 18 make -0.125
      // day and show "+" with 3 hours still available; 18 against 15 show "-" with 3 hours too
      // many, in red.
      if (ecart < 0)
        total.TexteEcart = TexteModele("FicAffRepartitionParProfesseurEcart") + " + " + mrpDuree(Contexte, -ecart);
      else if (ecart > 0) {
        total.TexteEcart = TexteModele("FicAffRepartitionParProfesseurEcart") + " - " + mrpDuree(Contexte, ecart);
        total.EcartEnRouge = true;
      }
    }
    // The total follows the last row of its run, so Lignes mixes services and totals; a position
    // in it is not a position among the services.
    Lignes.push_back(std::move(total));
  }
  // Drops services that a change has removed, such as a group that was dissolved, so that later
  // commands do not start from their numbers.
  std::erase_if(Selection, [&](std::uint32_t n) { return !existants.contains(n); });
  // Has to come before the two other calls: it removes vanished teachers from
  // ProfesseursSelectionnes, whose size the others compare with their counts.
  ActualiserProfesseurs(base);
  ActualiserMatieres(base);
  ActualiserNiveaux(base);
}

// Goes through the full rebuild, as Trier does, so the service rows are read again too.
void TModeleRepartitionParProfesseur::TrierProfesseurs(std::int32_t colonne) {
  ColonneTriProfesseurs = colonne;
  Actualiser();
}

// Lists the real teachers in name order, sorts them by the chosen column and prunes the selected
// teachers.
void TModeleRepartitionParProfesseur::ActualiserProfesseurs(TNetBase* base) {
  Professeurs.clear();
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  // The overtime limit travels beside the row as a number, because the row holds it as formatted
  // text, which would not sort by amount.
  std::vector<std::pair<double, TLigneProfesseurRepartition>> lignes;
  (void)TAccesProfesseurs::PourChaque(base, 3, [&](std::uint32_t n) {
    TypeProfesseur p;
    if (n == vide || n == nonDesigne || !TAccesProfesseurs::LireArticle(base, n, p)) return false;
    TLigneProfesseurRepartition l;
    l.Professeur = n;
    l.TexteNom = TAccesProfesseurs::GetNom(base, n);
    if (p.Discipline != 0 && p.Discipline != TDiscipline::NumeroVide(base))
      l.TexteDiscipline = TDiscipline::GetNom(base, p.Discipline);
    l.TexteHSMax = mrpDuree(Contexte, p.MaxHeuresServices);
    lignes.emplace_back(p.MaxHeuresServices, std::move(l));
    return false;
  });
  // Name order first; a discipline or overtime sort keeps it among equals, empty disciplines last.
  std::stable_sort(lignes.begin(), lignes.end(), [&](const auto& a, const auto& b) {
    // When just one of the two disciplines is empty, the comparison answers whether it is b's,
    // which puts a first. Two empty ones compare equal and stay in name order.
    if (ColonneTriProfesseurs == ColProfesseurDiscipline) {
      const std::string& da = a.second.TexteDiscipline;
      const std::string& db = b.second.TexteDiscipline;
      if (da.empty() != db.empty()) return db.empty();
      return da < db;
    }
    if (ColonneTriProfesseurs == ColProfesseurHSMax) return a.first < b.first;
    return false;
  });
  for (auto& [duree, l] : lignes) Professeurs.push_back(std::move(l));
  // Must precede any count over the selection: a deleted teacher left in it would keep a subject
  // or a level from being seen as common to all.
  std::erase_if(ProfesseursSelectionnes, [&](std::uint32_t p) { return !TAccesProfesseurs::Existe(base, p); });
}

// Merges the levels of the selected teachers into one row per level, with the order and the
// maximum shown where the teachers agree.
void TModeleRepartitionParProfesseur::ActualiserNiveaux(TNetBase* base) {
  Niveaux.clear();
  // The sets keep distinct values, so a set of size 1 means that the relations read so far agree.
  struct TCompte {
    std::uint32_t Nombre = 0;
    std::set<std::uint32_t> Ordres, Maximums;
  };
  std::map<std::uint32_t, TCompte> compte;
  for (const std::uint32_t p : ProfesseursSelectionnes)
    for (const std::uint32_t r : RelationsProfNiveauDeProfesseur(base, p)) {
      TypeRelationProfNiveau rel;
      if (!LireRelationProfNiveau(base, r, rel)) continue;
      TCompte& c = compte[rel.Niveau];
      ++c.Nombre;
      c.Ordres.insert(rel.Ordre);
      c.Maximums.insert(rel.NombreMaxClasses);
    }
  for (const auto& [niveau, c] : compte) {
    TLigneNiveauRepartition l;
    l.Niveau = niveau;
    l.Nombre = c.Nombre;
    // With three teachers selected and two having the level, Nombre is 2: the row is there but not
    // common, and its order and maximum stay blank.
    l.Commune = c.Nombre == ProfesseursSelectionnes.size();
    // A value shows only when every selected teacher has the level with that value.
    if (l.Commune && c.Ordres.size() == 1) l.Ordre = *c.Ordres.begin();
    if (l.Commune && c.Maximums.size() == 1) l.MaxClasses = *c.Maximums.begin();
    // 0 stands for "no shared value" and leaves the text empty; the same goes for the maximum
    // below.
    if (l.Ordre != 0) l.TexteOrdre = std::to_string(l.Ordre);
    if (l.MaxClasses != 0) l.TexteMax = std::to_string(l.MaxClasses);
    l.TexteNiveau = TNiveau::Libelle(base, niveau);
    Niveaux.push_back(std::move(l));
  }
  // The map delivered the levels by number; this puts them in the rank order of the base.
  std::stable_sort(Niveaux.begin(), Niveaux.end(), [&](const auto& a, const auto& b) {
    return RangNiveau(base, a.Niveau) < RangNiveau(base, b.Niveau);
  });
  // A hint for the empty list: one text when no teacher is selected, another when the selected
  // ones have no level, none when there are rows.
  MemoNiveau = ProfesseursSelectionnes.empty() ? TexteModele("FicAffRepartitionParProfesseurMemoNiveauSansSelection")
               : Niveaux.empty()              ? TexteModele("FicAffRepartitionParProfesseurMemoNiveau")
                                              : std::string();
}

// Chooses between the singular and plural wording by the number of teachers concerned. Any answer
// other than yes counts as a refusal.
bool TModeleRepartitionParProfesseur::ConfirmerPourProfesseurs(std::size_t nombre, const char* un,
                                                               const char* plusieurs) {
  return QuestionModele(Contexte, nombre == 1 ? un : plusieurs, BoutonsModeleOuiNon,
                        TexteModele("FicAffRepartitionParProfesseurConfirmerSuppression")) == ReponseModeleOui;
}

// Sets one value for the whole selection instead of inverting each teacher's own: the first
// relation found decides. If the first teacher has the subject as main and the second as optional,
// both become optional.
bool TModeleRepartitionParProfesseur::BasculerImportance(std::uint32_t matiere) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || ProfesseursSelectionnes.empty()) return false;
  // Teachers who do not have the subject are passed over, and the method gives up if none has it.
  std::vector<std::uint32_t> relations;
  for (const std::uint32_t p : ProfesseursSelectionnes)
    if (const std::uint32_t r = RelationProfMatiere(base, p, matiere); r != 0) relations.push_back(r);
  TypeRelationProfMatiere premiere;
  if (relations.empty() || !LireRelationProfMatiere(base, relations.front(), premiere)) return false;
  const std::uint8_t valeur = premiere.MatierePrincipale != 0 ? 0 : 1;
  return EnUnTout([&](TNetBase* b, TResultatParCode** resultat) {
    // The first refused order stops the loop, and the false returned here is what EnUnTout reports
    // to the caller.
    for (const std::uint32_t r : relations)
      if (!ExecuterSurArticleGenre(GenreRelationProfMatiere, b, "TOrdreModifierMatierePrincipaleRelationProfMatiere", r,
                                   resultat, 0, [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, valeur != 0); }))
        return false;
    return true;
  });
}

// Covers each pair of selected teacher and given subject. Pairs that already exist are skipped and
// keep their importance; new ones are created as main.
bool TModeleRepartitionParProfesseur::AjouterMatieres(const std::vector<std::uint32_t>& matieres) {
  if (ProfesseursSelectionnes.empty() || matieres.empty()) return false;
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    for (const std::uint32_t p : ProfesseursSelectionnes)
      for (const std::uint32_t m : matieres) {
        if (RelationProfMatiere(base, p, m) != 0) continue;
        TypeRelationProfMatiere r;
        r.Professeur = p;
        r.Matiere = m;
        r.MatierePrincipale = 1;
        if (!CreerSurModeleGenre(GenreRelationProfMatiere, base, "TOrdreCreerRelationProfMatiereSurModele", &r,
                                 resultat, 0))
          return false;
      }
    return true;
  });
}

// Asks first when the subject is used by services of the selected teachers, then removes the
// relation from those who have it.
bool TModeleRepartitionParProfesseur::SupprimerMatiere(std::uint32_t matiere) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || ProfesseursSelectionnes.empty()) return false;
  // Counts the teachers concerned, not their services: a teacher with three such services adds 1,
  // which keeps the singular question.
  std::size_t proposes = 0;
  for (const std::uint32_t p : ProfesseursSelectionnes)
    if (ServicesDuProfAvecMatiere(base, p, matiere)) ++proposes;
  // The question is put before any order is issued, so a "no" leaves the base unchanged. With
  // nothing concerned, no question is asked.
  if (proposes != 0 && !ConfirmerPourProfesseurs(proposes, "FicAffRepartitionParProfesseurLeProfesseurEstPropose",
                                                 "FicAffRepartitionParProfesseurLUnDesProfesseursEstPropose"))
    return false;
  return EnUnTout([&](TNetBase* b, TResultatParCode** resultat) {
    for (const std::uint32_t p : ProfesseursSelectionnes)
      if (const std::uint32_t r = RelationProfMatiere(b, p, matiere);
          r != 0 && !ExecuterSurArticleGenre(GenreRelationProfMatiere, b, "TOrdreSupprimerRelationProfMatiere", r,
                                             resultat, 0))
        return false;
    return true;
  });
}

// These are the values that ChoisirOrdreNiveau accepts; a change of range has to be made in both
// places.
std::vector<std::string> TModeleRepartitionParProfesseur::ChoixOrdresNiveau() const {
  return {"1", "2", "3", "4", "5"};
}

// Gives the same order to each selected teacher who has the level. Those without it are skipped,
// not given it.
bool TModeleRepartitionParProfesseur::ChoisirOrdreNiveau(std::uint32_t niveau, std::uint32_t ordre) {
  if (ordre < 1 || ordre > 5 || ProfesseursSelectionnes.empty()) return false;
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    for (const std::uint32_t p : ProfesseursSelectionnes)
      if (const std::uint32_t r = RelationProfNiveau(base, p, niveau);
          r != 0 && !ExecuterSurArticleGenre(GenreRelationProfNiveau, base, "TOrdreModifierOrdreRelationProfNiveau", r,
                                             resultat, 0, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, ordre); }))
        return false;
    return true;
  });
}

// Works as ChoisirOrdreNiveau does, without a range check. A maximum of 0 is accepted and then
// shows as an empty text in the list of levels.
bool TModeleRepartitionParProfesseur::ChoisirMaxClassesNiveau(std::uint32_t niveau, std::uint32_t maximum) {
  if (ProfesseursSelectionnes.empty()) return false;
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    for (const std::uint32_t p : ProfesseursSelectionnes)
      if (const std::uint32_t r = RelationProfNiveau(base, p, niveau);
          r != 0 && !ExecuterSurArticleGenre(GenreRelationProfNiveau, base,
                                             "TOrdreModifierNombreMaxClassesRelationProfNiveau", r, resultat, 0,
                                             [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, maximum); }))
        return false;
    return true;
  });
}

// Existing relations are left as they are, so adding a level again does not reset its order or its
// maximum.
bool TModeleRepartitionParProfesseur::AjouterNiveaux(const std::vector<std::uint32_t>& niveaux) {
  if (ProfesseursSelectionnes.empty() || niveaux.empty()) return false;
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    for (const std::uint32_t p : ProfesseursSelectionnes)
      for (const std::uint32_t n : niveaux)
        if (RelationProfNiveau(base, p, n) == 0 && !CreerRelationProfNiveau(base, p, n, 1, resultat)) return false;
    return true;
  });
}

// Same course as SupprimerMatiere: count the teachers whose services use the level, ask if there
// are any, then delete the relations that exist.
bool TModeleRepartitionParProfesseur::SupprimerNiveau(std::uint32_t niveau) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || ProfesseursSelectionnes.empty()) return false;
  std::size_t proposes = 0;
  for (const std::uint32_t p : ProfesseursSelectionnes)
    if (ServicesDuProfAvecNiveau(base, p, niveau)) ++proposes;
  if (proposes != 0 && !ConfirmerPourProfesseurs(proposes, "FicAffRepartitionParProfesseurLeProfesseurSelectionne",
                                                 "FicAffRepartitionParProfesseurLUnDesProfesseursSelectionnes"))
    return false;
  return EnUnTout([&](TNetBase* b, TResultatParCode** resultat) {
    for (const std::uint32_t p : ProfesseursSelectionnes)
      if (const std::uint32_t r = RelationProfNiveau(b, p, niveau);
          r != 0 &&
          !ExecuterSurArticleGenre(GenreRelationProfNiveau, b, "TOrdreSupprimerRelationProfNiveau", r, resultat, 0))
        return false;
    return true;
  });
}

// Makes the given teacher incompatible with each selected one, after a warning when existing
// services would contradict it. The teacher may be one of the selected, which makes him
// incompatible with himself.
bool TModeleRepartitionParProfesseur::AjouterIncompatible(std::uint32_t professeur) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || ProfesseursSelectionnes.empty() || !TAccesProfesseurs::Existe(base, professeur)) return false;
  // Selected teachers for whom the new incompatibility would be contradicted at once. Pairs
  // already incompatible are left out, since nothing will be created for them.
  std::vector<std::uint32_t> enConflit;
  for (const std::uint32_t p : ProfesseursSelectionnes)
    if (!SontIncompatibles(base, p, professeur) && ProfesseursEnConflit(base, p, professeur)) enConflit.push_back(p);
  if (!enConflit.empty()) {
    const std::string nom = TAccesProfesseurs::GetNom(base, professeur);
    std::string texte;
    // The one conflict is the teacher with himself, which calls for its own sentence; the general
    // one would name him as if he were someone else.
    if (enConflit.size() == 1 && enConflit.front() == professeur)
      texte = TexteModele("FicAffRepartitionParProfesseurLeProfesseur") + " " + nom + " " +
              TexteModele("FicAffRepartitionParProfesseurADejaPlusieursMatieres");
    else
      texte = TexteModele(enConflit.size() == 1 ? "FicAffRepartitionParProfesseurLeProfesseurSelectionne"
                                                : "FicAffRepartitionParProfesseurLUnDesProfesseursSelectionnes") +
              TexteModele("FicAffRepartitionParProfesseurUneClasseEnCommunAvec") + " " + nom + " !";
    texte += "\r\n" + TexteModele("FicAffRepartitionParProfesseurConfirmezVousIncompatibilite");
    if (AfficherMessageDonnees(&Contexte, texte, 1, BoutonsModeleOuiNon) != ReponseModeleOui) return false;
  }
  return EnUnTout([&](TNetBase* b, TResultatParCode** resultat) {
    // The pair is tested again at each step, so existing incompatibilities are not created twice.
    for (const std::uint32_t p : ProfesseursSelectionnes)
      if (!SontIncompatibles(b, p, professeur) && !CreerRelationProfsIncompatibles(b, p, professeur, resultat))
        return false;
    return true;
  });
}

// The link between two teachers may be stored in either direction, so both are looked up and
// whichever exists is deleted.
bool TModeleRepartitionParProfesseur::SupprimerIncompatibles(const std::vector<std::uint32_t>& professeurs) {
  if (ProfesseursSelectionnes.empty() || professeurs.empty()) return false;
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    for (const std::uint32_t p : ProfesseursSelectionnes)
      for (const std::uint32_t q : professeurs)
        for (const auto& [a, b] : {std::pair{p, q}, std::pair{q, p}}) {
          const std::uint32_t lien = NumeroLien(GenreRelationProfsIncompatibles, base, a, b);
          if (lien != 0 && !SupprimerLien(GenreRelationProfsIncompatibles, base, lien, resultat, 0)) return false;
          // For a teacher paired with himself the reversed pair is the same one, and a second
          // lookup would serve no purpose.
          if (a == b) break;
        }
    return true;
  });
}

// Fills two lists from the selected teachers, their subjects and their incompatible colleagues,
// and sets the hint texts of both.
void TModeleRepartitionParProfesseur::ActualiserMatieres(TNetBase* base) {
  Matieres.clear();
  std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> compte;  // subject: (teachers, main)
  for (const std::uint32_t p : ProfesseursSelectionnes)
    for (const std::uint32_t r : RelationsProfMatiereDeProfesseur(base, p)) {
      TypeRelationProfMatiere rel;
      if (!LireRelationProfMatiere(base, r, rel)) continue;
      auto& c = compte[rel.Matiere];
      ++c.first;
      if (rel.MatierePrincipale != 0) ++c.second;
    }
  for (const auto& [matiere, c] : compte) {
    TLigneMatiereRepartition l;
    l.Matiere = matiere;
    l.Nombre = c.first;
    // 0 when it is main for every teacher who has it, 1 when for none, 2 when they differ. With
    // three such teachers, 3 main ones give 0, none gives 1, and one gives 2, which shows no text.
    l.Importance = c.second == c.first ? 0 : c.second == 0 ? 1 : 2;
    // Compared with the whole selection, whereas Importance looks just at the teachers who have
    // the subject.
    l.Commune = c.first == ProfesseursSelectionnes.size();
    if (l.Importance == 0) l.TexteImportance = TexteModele("FicAffRepartitionParProfesseurMatierePrincipale");
    if (l.Importance == 1) l.TexteImportance = TexteModele("FicAffRepartitionParProfesseurMatiereOptionnelle");
    l.TexteMatiere = TMatiere::LibelleDe(base, matiere);
    Matieres.push_back(std::move(l));
  }
  std::stable_sort(Matieres.begin(), Matieres.end(), [&](const auto& a, const auto& b) {
    return TMatiere::RangLibelle(base, a.Matiere) < TMatiere::RangLibelle(base, b.Matiere);
  });
  std::map<std::uint32_t, std::uint32_t> incompatibles;
  for (const std::uint32_t p : ProfesseursSelectionnes) {
    // A set per selected teacher, so that a colleague met twice for the same teacher adds 1 to the
    // count and not 2.
    std::set<std::uint32_t> partenaires;
    (void)PourChaqueIncompatible(base, p, true, [&](std::uint32_t q) {
      partenaires.insert(q);
      return false;
    });
    for (const std::uint32_t q : partenaires) ++incompatibles[q];
  }
  Incompatibles.clear();
  for (const auto& [q, nombre] : incompatibles)
    Incompatibles.push_back({q, nombre, TAccesProfesseurs::GetNom(base, q)});
  // Colleagues with the same name stay in the order of their numbers, which is the order of the
  // map.
  std::stable_sort(Incompatibles.begin(), Incompatibles.end(),
                   [](const auto& a, const auto& b) { return a.TexteNom < b.TexteNom; });
  MemoProfesseur = ProfesseursSelectionnes.empty()
                       ? TexteModele("FicAffRepartitionParProfesseurMemoProfessseurSansSelection")
                   : Incompatibles.empty() ? TexteModele("FicAffRepartitionParProfesseurMemoProfessseur")
                                           : std::string();
  MemoMatiere = ProfesseursSelectionnes.empty() ? TexteModele("FicAffRepartitionParProfesseurMemoMatiereSansSelection")
                : Matieres.empty()              ? TexteModele("FicAffRepartitionParProfesseurMemoMatiere")
                                                : std::string();
}

// Reads each selected service from the base instead of using the rows, so the answer also covers
// services not displayed and reflects their current place in a group.
std::vector<std::uint32_t> TModeleRepartitionParProfesseur::PeresSelectionnes() const {
  std::vector<std::uint32_t> peres;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  for (const std::uint32_t n : Selection) {
    TypeServiceRepartition s;
    if (base != nullptr && LireServiceRepartition(base, n, s) && s.EstPere != 0) peres.push_back(n);
  }
  return peres;
}

// Common path of the changes. The steps receive the base and the place for a refusal, and return
// false to stop; the caller gets back whether they all succeeded.
bool TModeleRepartitionParProfesseur::EnUnTout(const std::function<bool(TNetBase*, TResultatParCode**)>& etapes) {
  // Cleared first, so that a refusal from an earlier command cannot be taken for the result of
  // this one.
  Message.clear();
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr) return false;
  TResultatParCode* refus = nullptr;
  const bool fait = EtapesPrevisionEnUnTout(base, &refus, [&](TResultatParCode** r) { return etapes(base, r); });
  // The text is copied while the refusal object still exists; it is released on the next line.
  if (!fait && refus != nullptr) Message = refus->Message();
  Liberer(refus);
  // Also done after a failure. It replaces the contents of Lignes and the other lists, so
  // references to their elements do not outlive a command.
  Actualiser();
  return fait;
}

// Applies one change to several services. The callback edits a copy and returns true to have it
// written; on false the service is passed over without making the whole fail.
bool TModeleRepartitionParProfesseur::Modifier(const std::vector<std::uint32_t>& services,
                                               const std::function<bool(TypeServiceRepartition&)>& changer) {
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    for (const std::uint32_t n : services) {
      TypeServiceRepartition s;
      // A service that cannot be read is skipped too, so the result may be true with nothing
      // written.
      if (!LireServiceRepartition(base, n, s) || !changer(s)) continue;
      if (!ExecuterModifierServiceRepartitionSurModele(base, n, s, resultat)) return false;
    }
    return true;
  });
}

// Counterpart of PeresSelectionnes for the services that belong to a group.
std::vector<std::uint32_t> TModeleRepartitionParProfesseur::FilsSelectionnes() const {
  std::vector<std::uint32_t> fils;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  for (const std::uint32_t n : Selection) {
    TypeServiceRepartition s;
    if (base != nullptr && LireServiceRepartition(base, n, s) && s.EstPere == 0) fils.push_back(n);
  }
  return fils;
}

bool TModeleRepartitionParProfesseur::PeutRegrouper() const {
  const std::vector<std::uint32_t> peres = PeresSelectionnes();
  return peres.size() >= 2;  // two top-level services are never one group
}

// Merges the selected top-level services into one group. Selected children play no part in it.
bool TModeleRepartitionParProfesseur::Regrouper() {
  if (!PeutRegrouper()) return false;
  // The first selected top-level service in display order is the target.
  std::vector<std::uint32_t> peres;
  // Walks Lignes because the selection is not kept in display order, and the choice of the target
  // must match what is seen on screen.
  for (const auto& l : Lignes)
    if (l.Service != 0 && l.EstPere && Selection.contains(l.Service)) peres.push_back(l.Service);
  // Adds the selected services that have no row, after the others, so that none is forgotten.
  for (const std::uint32_t p : PeresSelectionnes())
    if (std::find(peres.begin(), peres.end(), p) == peres.end()) peres.push_back(p);
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    std::uint32_t cible = peres.front();
    for (std::size_t i = 1; i < peres.size(); ++i) {
      // The returned number becomes the next target, since the move may yield another service than
      // the one passed. For 12, 7 and 30, 7 goes to 12, then 30 goes to the result; 0 means
      // refusal.
      cible = DeplacerServiceRepartition(base, peres[i], 0, cible, true, resultat);
      if (cible == 0) return false;
    }
    return true;
  });
}

// Two situations qualify, both with exactly one top-level service and no child selected: a group
// with at least two children, or a service without children that has at least two courses.
bool TModeleRepartitionParProfesseur::PeutRepartir() const {
  const std::vector<std::uint32_t> peres = PeresSelectionnes();
  if (peres.size() != 1 || !FilsSelectionnes().empty()) return false;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  return base != nullptr && (RelationsServicesRepartitionDuPere(base, peres.front()).size() >= 2 ||
                             ServiceARepartir() != 0);
}

// Returns the service whose courses can be separated, or 0. A group is excluded here, as its
// children are what can be split.
std::uint32_t TModeleRepartitionParProfesseur::ServiceARepartir() const {
  const std::vector<std::uint32_t> peres = PeresSelectionnes();
  if (peres.size() != 1 || !FilsSelectionnes().empty()) return 0;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || !RelationsServicesRepartitionDuPere(base, peres.front()).empty()) return 0;
  return GetRelationsCoursDuServiceRepartition(base, peres.front()).size() >= 2 ? peres.front() : 0;
}

// Moves the given courses out of the service into a single new one. They are checked against the
// service first, and nothing is done unless all of them belong to it.
bool TModeleRepartitionParProfesseur::SortirCours(const std::vector<std::uint32_t>& relations) {
  const std::uint32_t service = ServiceARepartir();
  if (service == 0 || relations.empty()) return false;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  std::vector<std::uint32_t> siennes = GetRelationsCoursDuServiceRepartition(base, service);
  // binary_search below needs a sorted list.
  std::sort(siennes.begin(), siennes.end());
  for (const std::uint32_t r : relations)
    if (!std::binary_search(siennes.begin(), siennes.end(), r)) return false;
  if (relations.size() >= siennes.size()) return false;  // the service would be left without courses
  return EnUnTout([&](TNetBase* b, TResultatParCode** resultat) {
    std::uint32_t nouveau = 0;
    for (const std::uint32_t r : relations) {
      // The first relation creates the new service and the following ones join it. With three
      // relations there is one creation and two moves, not three new services.
      if (nouveau == 0) {
        nouveau = DeplacerServiceRepartition(b, service, r, 0, false, resultat);
        if (nouveau == 0) return false;
      } else {
        std::uint32_t tenant = 0;
        if (!DeplacerRelationServiceRepartCours(b, r, nouveau, tenant, resultat)) return false;
      }
    }
    return true;
  });
}

// Takes every child out of the group. A service without children has none to move here; separating
// its courses is the work of SortirCours.
bool TModeleRepartitionParProfesseur::Repartir() {
  if (!PeutRepartir()) return false;
  const std::uint32_t groupe = PeresSelectionnes().front();
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    // The numbers are gathered before anything is moved, because each move changes the very
    // relations being walked.
    std::vector<std::uint32_t> fils;
    (void)PourChaqueServiceRepartitionFils(base, groupe, [&](std::uint32_t f) {
      fils.push_back(f);
      return false;
    });
    for (const std::uint32_t f : fils)
      if (ExisteServiceRepartition(base, f) && DeplacerServiceRepartition(base, f, 0, 0, true, resultat) == 0)
        return false;
    return true;
  });
}

// At least one child and no top-level service: a mixed selection is refused.
bool TModeleRepartitionParProfesseur::PeutEnlever() const {
  return !Selection.empty() && PeresSelectionnes().empty() && !FilsSelectionnes().empty();
}

// Takes the selected children out of their groups, then breaks up the groups left with a single
// child.
bool TModeleRepartitionParProfesseur::Enlever() {
  if (!PeutEnlever()) return false;
  const std::vector<std::uint32_t> fils = FilsSelectionnes();
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    std::set<std::uint32_t> groupes;
    for (const std::uint32_t f : fils) {
      TypeServiceRepartition s;
      // An earlier move in this loop may have made the service top-level or removed it; there is
      // then nothing left to take out.
      if (!LireServiceRepartition(base, f, s) || s.EstPere != 0) continue;
      // Noted before the move, which cuts the link to the parent.
      groupes.insert(s.NumeroServicePere);
      if (DeplacerServiceRepartition(base, f, 0, 0, true, resultat) == 0) return false;
    }
    for (const std::uint32_t g : groupes) {
      if (!ExisteServiceRepartition(base, g)) continue;
      std::vector<std::uint32_t> restants;
      (void)PourChaqueServiceRepartitionFils(base, g, [&](std::uint32_t f) {
        restants.push_back(f);
        return false;
      });
      // Of a group of three children, taking out two leaves one, which is moved out as well;
      // taking out one leaves two, and the group stays.
      if (restants.size() == 1 && DeplacerServiceRepartition(base, restants.front(), 0, 0, true, resultat) == 0)
        return false;
    }
    return true;
  });
}

// Steps of 30 minutes expressed in days: the first choice is 0, the third 60 / 1440, or 1 hour,
// and the 21st 600 / 1440, or 10 hours.
std::vector<std::string> TModeleRepartitionParProfesseur::ChoixHeuresSupplementaires() const {
  std::vector<std::string> choix;
  for (std::int32_t n = 1; n <= 21; ++n) choix.push_back(mrpDuree(Contexte, (n - 1) * 30 / 1440.0));
  return choix;
}

bool TModeleRepartitionParProfesseur::ChoisirHeuresSupplementaires(std::int32_t rang) {
  if (rang < 1 || rang > 21 || ProfesseursSelectionnes.empty()) return false;
  // Must stay the same formula as in ChoixHeuresSupplementaires, since the caller passes a rank
  // and not a duration. Rank 5 gives 120 / 1440, or 2 hours.
  const double duree = (rang - 1) * 30 / 1440.0;
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    return ModifierMaxHeuresServicesTableauProfesseurs(base, ProfesseursSelectionnes, duree, resultat);
  });
}

// Confirmation is asked from two teachers up; a change to a single one goes straight through.
bool TModeleRepartitionParProfesseur::ChoisirDiscipline(std::uint32_t discipline) {
  if (ProfesseursSelectionnes.empty()) return false;
  if (ProfesseursSelectionnes.size() >= 2 &&
      QuestionModele(Contexte, "FicAffRepartitionParProfesseurConfirmerModifDiscipline", BoutonsModeleOuiNon) !=
          ReponseModeleOui)
    return false;
  return EnUnTout([&](TNetBase* base, TResultatParCode** resultat) {
    return ModifierDisciplineTableauProfesseurs(base, ProfesseursSelectionnes, discipline, resultat);
  });
}

// Takes no account of the selections: the order is given the base alone, which is why a
// confirmation comes first in every case.
bool TModeleRepartitionParProfesseur::TransfererSouhaites() {
  if (QuestionModele(Contexte, "FicAffRepartitionParProfesseurConfirmerTransfert", BoutonsModeleOuiNon) !=
      ReponseModeleOui)
    return false;
  return EnUnTout([](TNetBase* base, TResultatParCode** resultat) {
    return TransfererProfsSouhaitesServicesRepartition(base, resultat);
  });
}

// Like TransfererSouhaites, it does not depend on what is selected.
bool TModeleRepartitionParProfesseur::AnnulerSouhaites() {
  if (QuestionModele(Contexte, "FicAffRepartitionParProfesseurConfirmerAnnulation", BoutonsModeleOuiNon) !=
      ReponseModeleOui)
    return false;
  return EnUnTout([](TNetBase* base, TResultatParCode** resultat) {
    return EffacerProfsInitiauxServicesPeres(base, resultat);
  });
}

// Changes the discipline of the selected top-level services, of their children and of their
// courses, so that the three stay in agreement.
bool TModeleRepartitionParProfesseur::ChoisirDisciplineServices(std::uint32_t discipline) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (base == nullptr || edt == nullptr) return false;
  const std::uint32_t sansDiscipline = TDiscipline::NumeroVide(base);
  // Callers pass 0 for "no discipline", while the base has a numbered empty one; the services and
  // courses are given that number.
  const std::uint32_t choisie = discipline == 0 ? sansDiscipline : discipline;
  std::vector<std::uint32_t> services;
  // A set, because two selected services may share a course, which is then changed once.
  std::set<std::uint32_t> cours;
  for (const std::uint32_t p : PeresSelectionnes()) {
    TypeServiceRepartition s;
    // Services already assigned or locked are passed over with their children and courses; if no
    // other is selected, the method returns false.
    if (!LireServiceRepartition(base, p, s) || (s.EtatService != EtatNonAttribue && s.EtatService != EtatEnEchecRepart))
      continue;
    services.push_back(p);
    (void)PourChaqueServiceRepartitionFils(base, p, [&](std::uint32_t f) {
      services.push_back(f);
      return false;
    });
    for (const std::uint32_t c : CoursDuServiceRepartition(base, p)) cours.insert(c);
  }
  if (services.empty()) return false;
  return EnUnTout([&](TNetBase* b, TResultatParCode** resultat) {
    for (const std::uint32_t n : services) {
      TypeServiceRepartition s;
      if (!LireServiceRepartition(b, n, s)) continue;
      s.Discipline = choisie;
      // Without a discipline, a teacher of the discipline can no longer be required, so the
      // requirement is dropped with it. BasculerRequise keeps the same rule.
      if (choisie == sansDiscipline) s.ProfDeLaDiscipline = 0;
      if (!ExecuterModifierServiceRepartitionSurModele(b, n, s, resultat)) return false;
    }
    // Comes after the services and within the same steps, so a failure on the courses makes the
    // whole command fail. The change applies to the entire year.
    return cours.empty() || edt->ModifierDisciplineCours(0, {cours.begin(), cours.end()}, choisie,
                                                          TypeDomaineHebdomadaire::AnneeEntiere());
  });
}

// Switches whether the teacher must be of the service's discipline. Children and services without
// a real discipline are left unchanged.
bool TModeleRepartitionParProfesseur::BasculerRequise(std::uint32_t service) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr) return false;
  const std::uint32_t sansDiscipline = TDiscipline::NumeroVide(base);
  return Modifier({service}, [&](TypeServiceRepartition& s) {
    if (s.EstPere == 0 || s.Discipline == 0 || s.Discipline == sansDiscipline) return false;
    s.ProfDeLaDiscipline = s.ProfDeLaDiscipline != 0 ? 0 : 1;
    return true;
  });
}

// Switches each selected top-level service on its own, so a mixed selection ends up mixed the
// other way round. Unlocking leads to the assigned state and keeps the teacher; a failed service
// is not touched.
bool TModeleRepartitionParProfesseur::Verrouiller() {
  return Modifier(PeresSelectionnes(), [](TypeServiceRepartition& s) {
    switch (s.EtatService) {
      case EtatNonAttribue:
        s.EtatService = EtatVerrouilleRepart;
        // An unassigned service has no teacher yet, so the lock takes the wished one.
        s.Professeur = s.ProfInitial;
        return true;
      case EtatAttribue: s.EtatService = EtatVerrouilleRepart; return true;
      case EtatVerrouilleRepart: s.EtatService = EtatAttribue; return true;
      default: return false;
    }
  });
}

// Three cases. A real teacher becomes the wish and the current assignment is cleared; the
// not-designated teacher clears both wish and assignment; 0 or the empty teacher clears the wish
// and keeps the assignment.
bool TModeleRepartitionParProfesseur::SouhaiterProfesseur(std::uint32_t professeur) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr) return false;
  const bool vide = professeur == 0 || professeur == TAccesProfesseurs::NumeroVide(base);
  const bool aucun = vide || professeur == TAccesProfesseurs::NumeroNonDesigne(base);
  return Modifier(PeresSelectionnes(), [&](TypeServiceRepartition& s) {
    s.ProfInitial = aucun ? 0 : professeur;
    s.IndiceProfInitial = 0;
    // Teacher, failure cause and state are reset together; a state left as assigned or failed
    // would no longer match a service without a teacher.
    if (!vide) {
      s.Professeur = 0;
      s.CauseEchec = 0;
      s.EtatService = EtatNonAttribue;
    }
    return true;
  });
}

// Assigns a teacher at once and locks the service, or frees it when no real teacher is given.
// Unlike SouhaiterProfesseur, it treats the not-designated teacher just like the empty one.
bool TModeleRepartitionParProfesseur::DonnerProfesseur(std::uint32_t professeur) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr) return false;
  const bool aucun = professeur == 0 || professeur == TAccesProfesseurs::NumeroVide(base) ||
                     professeur == TAccesProfesseurs::NumeroNonDesigne(base);
  // Children are added after their parent so that the whole group gets the same teacher and the
  // same state.
  std::vector<std::uint32_t> services;
  for (const std::uint32_t p : PeresSelectionnes()) {
    services.push_back(p);
    (void)PourChaqueServiceRepartitionFils(base, p, [&](std::uint32_t f) {
      services.push_back(f);
      return false;
    });
  }
  return Modifier(services, [&](TypeServiceRepartition& s) {
    s.Professeur = aucun ? 0 : professeur;
    s.EtatService = aucun ? EtatNonAttribue : EtatVerrouilleRepart;
    // The wish is erased in both cases: once a teacher is given or withdrawn by hand, an earlier
    // wish no longer applies.
    s.ProfInitial = 0;
    s.IndiceProfInitial = 0;
    s.CauseEchec = 0;
    return true;
  });
}

}  // namespace brevanor
