/*
 * Builds and serves the absence list: one main row per absence, plus one detail row per course run
 * for teachers. Remplir empties the table, has AjouterAbsence read each absence, then sets the
 * letter flags and reopens the rows that were expanded. Table's indexes carry the display order
 * and the link from details to their main row, and the other methods find rows through them by row
 * number. Answers for a main row are mostly gathered from its details, while changes to absences
 * and substitutes go to the base and leave the rows as they were until the next Remplir.
 */
#include "daily/windows/models/ListeAbsencesGrilleModele.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/CoursSurAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/OutilSubstitut.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/Transactions.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"

namespace brevanor {
namespace {

template <class T>
int Cmp(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The resources' name index.
constexpr std::int32_t IndexNomRessource = 3;

// Gives the resource's position in the name index, so rows can be sorted by name without comparing
// strings. A missing table, cursor or article gives 0.
std::uint32_t RangDansIndexNom(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  const char* nom = TableDeGenreAbsence(genre);
  TNetGenre* t = nom != nullptr ? TableDuGenre(base, nom) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr || !t->Existe(numero)) return 0;
  const TPositionGardee garde(t);
  return TypeQo::PositionDeArticle(t->Curseur(), numero, IndexNomRessource);
}

TypeDomaineHebdomadaire SemaineSeule(std::int32_t semaine) {
  TypeDomaineHebdomadaire d{};
  d.Inclure(semaine);
  return d;
}

}  // namespace

TTableLignesAbsences::TTableLignesAbsences() {
  using L = TLigneListeAbsences;
  // The display order. Class rank comes before genre, which sorts a class part's rows next to its
  // class, and LignePrincipale keeps the rows of one absence together.
  Index1 = AjouterIndex(false, [](const L& a, const L& b) {
    // The swapped arguments sort visible rows first; NombreVisibles and NumeroLigne depend on it.
    if (int c = Cmp(b.Visible, a.Visible)) return c;
    if (int c = Cmp(a.RangClasse, b.RangClasse)) return c;
    if (int c = Cmp(a.Genre, b.Genre)) return c;
    if (int c = Cmp(a.RangRessource, b.RangRessource)) return c;
    if (int c = Cmp(a.LignePrincipale, b.LignePrincipale)) return c;
    if (int c = Cmp(b.AvecDetail, a.AvecDetail)) return c;
    if (int c = Cmp(a.PlaceDebut, b.PlaceDebut)) return c;
    return Cmp(a.Cours, b.Cours);
  });
  // Genre leads here and visibility plays no part, so expanding a row does not move it in this
  // order.
  Index2 = AjouterIndex(false, [](const L& a, const L& b) {
    if (int c = Cmp(a.Genre, b.Genre)) return c;
    if (int c = Cmp(a.RangClasse, b.RangClasse)) return c;
    if (int c = Cmp(a.RangRessource, b.RangRessource)) return c;
    if (int c = Cmp(a.LignePrincipale, b.LignePrincipale)) return c;
    if (int c = Cmp(b.AvecDetail, a.AvecDetail)) return c;
    return Cmp(a.PlaceDebut, b.PlaceDebut);
  });
  // Groups each absence's rows in place order; Groupe walks this index and inherits that order.
  Index3 = AjouterIndex(false, [](const L& a, const L& b) {
    if (int c = Cmp(a.LignePrincipale, b.LignePrincipale)) return c;
    return Cmp(a.PlaceDebut, b.PlaceDebut);
  });
}

TRemplacementLigne UnionRemplacements(const std::vector<TRemplacementLigne>& details) {
  TRemplacementLigne u;
  for (std::size_t i = 0; i < details.size(); ++i) {
    const TRemplacementLigne& d = details[i];
    // Comparing with the first detail is enough to find any difference. Details with teachers {4}
    // and {4} stay uniform, while {4} and {} raise the flag, so a detail without a replacement
    // also counts as different.
    if (i > 0 && (d.Professeurs != details[0].Professeurs ||
                  (d.Drapeaux & 6) != (details[0].Drapeaux & 6)))
      u.Drapeaux |= RemplacementsDifferents;
    u.Professeurs.insert(d.Professeurs.begin(), d.Professeurs.end());
    u.Drapeaux |= d.Drapeaux & 6;
  }
  return u;
}

std::string TexteRemplacement(const TRemplacementLigne& r, const std::vector<std::string>& noms,
                              const std::string& maintenu, const std::string& permanence) {
  // The marker replaces the whole text, since a list of names would suggest that they hold for
  // every detail.
  if (r.Drapeaux & RemplacementsDifferents) return "+++";
  std::vector<std::string> parties;
  if (r.Drapeaux & RemplacementMaintenuLigne) parties.push_back(maintenu);
  if (r.Drapeaux & RemplacementPermanenceLigne) parties.push_back(permanence);
  parties.insert(parties.end(), noms.begin(), noms.end());
  std::string texte;
  for (const std::string& p : parties) texte += (texte.empty() ? "" : ", ") + p;
  return texte;
}

std::uint32_t TListeAbsencesGrilleModele::NombreVisibles() const {
  std::uint32_t n = 0;
  for (std::uint32_t p = 1; p <= Table.Nombre(); ++p) {
    const TLigneListeAbsences* l = Table.Article(Table.Index1->NumeroALaPosition(p));
    // Hidden rows come last in Index1, so the first one ends the count.
    if (l == nullptr || l->Visible == 0) break;
    ++n;
  }
  return n;
}

std::uint32_t TListeAbsencesGrilleModele::NumeroLigne(std::uint32_t rang) const {
  // Ranks start at 0 and index positions at 1. A rank past the visible rows gives 0, which callers
  // treat as no row.
  return rang < NombreVisibles() ? Table.Index1->NumeroALaPosition(rang + 1) : 0;
}

std::vector<std::uint32_t> TListeAbsencesGrilleModele::Groupe(std::uint32_t principale) const {
  std::vector<std::uint32_t> groupe;
  // Walks the whole table, so every call costs as much as the list is long; Details and the
  // answers for main rows pay it too.
  for (std::uint32_t p = 1; p <= Table.Nombre(); ++p) {
    const std::uint32_t n = Table.Index3->NumeroALaPosition(p);
    const TLigneListeAbsences* l = Table.Article(n);
    if (l != nullptr && l->LignePrincipale == principale) groupe.push_back(n);
  }
  // The main row first, then the detail rows in place order.
  std::stable_partition(groupe.begin(), groupe.end(), [principale](std::uint32_t n) { return n == principale; });
  return groupe;
}

std::vector<std::uint32_t> TListeAbsencesGrilleModele::Details(std::uint32_t principale) const {
  std::vector<std::uint32_t> d = Groupe(principale);
  std::erase(d, principale);
  return d;
}

// Adds the main row first to obtain its number, then the details that carry this number, and
// writes the main row again at the end with its totals.
void TListeAbsencesGrilleModele::AjouterAbsence(const TRessourceAbsence& selection, std::uint32_t absence) {
  TypeAbsence a;
  if (!LireAbsence(Base, absence, a)) return;
  TLigneListeAbsences m;
  m.Genre = a.GenreRessource;
  m.Ressource = a.Ressource;
  m.RangRessource = RangDansIndexNom(Base, a.GenreRessource, a.Ressource);
  // A class part takes its class's rank here and keeps its own in RangRessource; other resources
  // use the same rank for both.
  m.RangClasse = a.GenreRessource == GA_AbsPartie
                     ? RangDansIndexNom(Base, GA_AbsClasse, TAccesPartiesDeClasse::GetClasse(Base, a.Ressource))
                     : m.RangRessource;
  m.Motif = a.Motif;
  m.PlaceDebut = a.PlaceDebut;
  m.PlaceFin = a.PlaceFin;
  m.Absence = absence;
  m.Visible = 1;
  std::uint32_t principale = 0;
  if (!Table.Ajouter(m, principale)) return;
  // The main row points to itself, and the details copied from m below inherit the link.
  m.LignePrincipale = principale;
  const TPlacesAnnuelles places(Base);
  for (const auto& [cours, passages] : CoursSurAbsence(Base, absence, 3)) {
    // Father courses are left out of both the details and the uncovered duration.
    if (TCours::GetParente(Base, cours) == PC_CoursPere) continue;
    for (const TInfosCoursSurAbsence& p : passages) {
      // An empty run must go before the end places are computed, because Nombre - 1 would wrap
      // around or point before the start.
      if (p.Nombre == 0) continue;
      if (a.GenreRessource == GA_AbsProfesseur) {
        // The copy brings over the resource, reason, ranks and main row; only what is specific to
        // the run is replaced. Details start hidden until their main row is expanded.
        TLigneListeAbsences d = m;
        d.Visible = 0;
        d.PlaceDebut = places.PlaceAnnuelle(p.Place, p.Semaine);
        // The end place is inclusive: a run of 2 starting at place 10 ends at place 11.
        d.PlaceFin = places.PlaceAnnuelle(p.Place + p.Nombre - 1, p.Semaine);
        d.DureeNonAssuree = p.Nombre;
        d.Cours = cours;
        d.Semaines = SemaineSeule(p.Semaine);
        std::uint32_t n = 0;
        // The main row's total grows only with details really added, so it matches the sum of
        // their durations.
        if (Table.Ajouter(d, n)) {
          m.DureeNonAssuree += p.Nombre;
          m.AvecDetail = 1;
        }
        continue;
      }
      // A class's run counts when the class itself is hit, or when some resource hit is not
      // absent over the whole run (the course is then not held for its sake).
      bool compte = a.GenreRessource != GA_AbsClasse;
      const std::uint32_t debut = places.PlaceAnnuelle(p.Place, p.Semaine);
      const std::uint32_t fin = places.PlaceAnnuelle(p.Place + p.Nombre - 1, p.Semaine);
      for (const auto& [genre, ressource] : p.Ressources) {
        if (compte) break;
        // One resource is enough. A run that touches only other resources, all absent over its
        // whole length, adds nothing to the class's uncovered duration.
        compte = (genre == a.GenreRessource && ressource == a.Ressource) ||
                 !EstAbsentSurPlaces(Base, genre, ressource, debut, fin, false);
      }
      if (compte) m.DureeNonAssuree += p.Nombre;
    }
  }
  // Until this write the stored main row lacks its link, total and detail flag, so nothing should
  // read the group earlier.
  Table.Modifier(principale, m);
  (void)selection;
}

void TListeAbsencesGrilleModele::Remplir(const TRessourcesAbsence& ressources) {
  // Expanded main rows, by resource and start place.
  std::set<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t>> deployees;
  // Read before the table is emptied. Row numbers are given anew on refilling, so an expanded row
  // is remembered by genre, resource and start place; an absence whose start has moved comes back
  // collapsed.
  for (auto it = Table.CreerIterateur(); it->Suivant();)
    if (const TLigneListeAbsences* l = Table.Article(it->Numero()); l != nullptr && l->Deploye != 0)
      deployees.emplace(l->Genre, l->Ressource, l->PlaceDebut);
  Table.Vider();
  for (const TRessourceAbsence& r : ressources) {
    const std::uint8_t options = r.Genre == GA_AbsClasse && !PartiesDeClasseAffichees ? 2 : 0;
    PourChaqueAbsenceDeRessource(Base, r.Genre, r.Numero, options, false, [&](std::uint32_t absence) {
      AjouterAbsence(r, absence);
      return false;
    });
  }
  // Letter flags: a detail row with replacing teachers, and its main row.
  std::vector<std::uint32_t> principales;
  // The numbers are collected first so that the table is not modified while it is being iterated.
  for (auto it = Table.CreerIterateur(); it->Suivant();)
    if (const TLigneListeAbsences* l = Table.Article(it->Numero()); l != nullptr && l->EstPrincipale(it->Numero()))
      principales.push_back(it->Numero());
  for (std::uint32_t p : principales) {
    // Rows are copied, changed and written back through Modifier, since Visible and other fields
    // are sort keys of the indexes.
    TLigneListeAbsences m = *Table.Article(p);
    m.AvecCourrier = 0;
    // Needs the complete table: the details and their course weeks must be in place before
    // replacements can be read.
    for (std::uint32_t d : Details(p)) {
      TLigneListeAbsences l = *Table.Article(d);
      l.AvecCourrier = RemplacementLigne(d).Professeurs.empty() ? 0 : 1;
      if (l.AvecCourrier != 0) m.AvecCourrier = 1;
      Table.Modifier(d, l);
    }
    // A remembered row reopens only if it still has details.
    if (m.AvecDetail != 0 && deployees.contains({m.Genre, m.Ressource, m.PlaceDebut})) {
      m.Deploye = 1;
      for (std::uint32_t d : Details(p)) {
        TLigneListeAbsences l = *Table.Article(d);
        l.Visible = 1;
        Table.Modifier(d, l);
      }
    }
    Table.Modifier(p, m);
  }
}

// Opens or closes the main row at a display rank. The ranks of the rows below shift, so any rank
// read earlier must be read again afterwards.
bool TListeAbsencesGrilleModele::BasculerDeploiement(std::uint32_t rang) {
  const std::uint32_t n = NumeroLigne(rang);
  const TLigneListeAbsences* l = Table.Article(n);
  // Detail rows, main rows without details and ranks past the end change nothing and give false.
  if (l == nullptr || !l->EstPrincipale(n) || l->AvecDetail == 0) return false;
  TLigneListeAbsences m = *l;
  m.Deploye = m.Deploye != 0 ? 0 : 1;
  for (std::uint32_t d : Details(n)) {
    TLigneListeAbsences x = *Table.Article(d);
    // Details take the same 0 or 1 as Deploye, which keeps the row's state and what is displayed
    // in step.
    x.Visible = m.Deploye;
    Table.Modifier(d, x);
  }
  Table.Modifier(n, m);
  return true;
}

// For a detail row, reads the replacing teachers and the held and study-hall states from the base,
// on that row's week. Nothing is cached, so the answer follows the base even before the list is
// refilled.
TRemplacementLigne TListeAbsencesGrilleModele::RemplacementLigne(std::uint32_t numero) const {
  const TLigneListeAbsences* l = Table.Article(numero);
  if (l == nullptr) return {};
  if (l->EstPrincipale(numero)) {
    std::vector<TRemplacementLigne> details;
    // Goes down one level only, as details are not main rows. A main row without details, such as
    // a class's, yields an empty replacement.
    for (std::uint32_t d : Details(numero)) details.push_back(RemplacementLigne(d));
    return UnionRemplacements(details);
  }
  TRemplacementLigne r;
  const TypeDomaineHebdomadaire& w = l->Semaines;
  for (std::uint32_t p : ProfesseursRemplacants(Base, l->Cours, w)) r.Professeurs.insert(p);
  if (EstEnPermanence(Base, l->Cours, w, -1, false)) r.Drapeaux |= RemplacementPermanenceLigne;
  if (EstMaintenu(Base, l->Cours, w, -1, false)) r.Drapeaux |= RemplacementMaintenuLigne;
  return r;
}

std::string TListeAbsencesGrilleModele::TexteRemplacementLigne(std::uint32_t numero) const {
  const TRemplacementLigne r = RemplacementLigne(numero);
  std::vector<std::string> noms;
  TLibellesRessources libelles(Base);
  for (std::uint32_t p : r.Professeurs) noms.push_back(libelles.LibelleRessource(GenreProfesseur, p, 0, 0));
  // The teachers come out of the set in number order; this puts the names in text order.
  std::sort(noms.begin(), noms.end());
  return TexteRemplacement(r, noms, TraduireOuCle("WinOutilSubstitutMaintenu"),
                           TraduireOuCle("WinOutilSubstitutPermanence"));
}

// Subjects of the course's substitutes on the row's week, cancelled ones left out. A set, so two
// substitutes with the same subject count once.
std::set<std::uint32_t> TListeAbsencesGrilleModele::MatieresDetail(const TLigneListeAbsences& l) const {
  std::set<std::uint32_t> m;
  for (std::uint32_t s : SubstitutsDuCours(Base, l.Cours, l.Semaines, SansSubstitutsAnnules))
    m.insert(TCours::GetMatiere(Base, s));
  return m;
}

std::string TListeAbsencesGrilleModele::TexteMatieresLigne(std::uint32_t numero) const {
  const TLigneListeAbsences* l = Table.Article(numero);
  if (l == nullptr) return {};
  std::set<std::uint32_t> matieres;
  if (l->EstPrincipale(numero)) {
    bool premier = true;
    for (std::uint32_t d : Details(numero)) {
      const std::set<std::uint32_t> m = MatieresDetail(*Table.Article(d));
      // Each detail is compared with the one before, which is enough for all to be equal. {5} and
      // {5} show subject 5, while {5} and {} show "+++", because a detail without a substitute
      // differs too.
      if (!premier && m != matieres) return "+++";
      matieres = m;
      premier = false;
    }
  } else {
    matieres = MatieresDetail(*l);
  }
  std::string texte;
  for (std::uint32_t m : matieres) texte += (texte.empty() ? "" : ", ") + TUtilPrecisions::CodeMatiere(Base, m, true);
  return texte;
}

// Tells whether the row's replacement can be handled as one block. A main row answers for its
// details; a detail answers from the substitutes already set on its course.
bool TListeAbsencesGrilleModele::LigneRemplacable(std::uint32_t numero) const {
  const TLigneListeAbsences* l = Table.Article(numero);
  if (l == nullptr) return false;
  if (l->EstPrincipale(numero)) {
    // Without this test, a row with no details would fall through the loop and answer true.
    if (l->AvecDetail == 0) return false;
    // Details without a replacing teacher do not count against the main row.
    for (std::uint32_t d : Details(numero))
      if (!RemplacementLigne(d).Professeurs.empty() && !LigneRemplacable(d)) return false;
    return true;
  }
  const std::vector<std::uint32_t> substituts = SubstitutsDuCours(Base, l->Cours, l->Semaines, SansSubstitutsAnnules);
  // A course without substitutes has nothing in the way.
  if (substituts.empty()) return true;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero());
  constexpr std::uint16_t requis = 0x8000 | 0x8 | 0x2;
  for (std::size_t i = 0; i < substituts.size(); ++i) {
    // All three bits must be set for every substitute; one substitute missing a single bit refuses
    // the row.
    if ((edt.ComparerAuCoursNormal(substituts[i], l->Semaines) & requis) != requis) return false;
    const std::uint32_t pi = TCours::GetPlace(Base, substituts[i]), di = TCours::GetDuree(Base, substituts[i]);
    for (std::size_t j = i + 1; j < substituts.size(); ++j) {
      const std::uint32_t pj = TCours::GetPlace(Base, substituts[j]), dj = TCours::GetDuree(Base, substituts[j]);
      // Two substitutes may follow each other but not overlap: places 10 to 11 (duration 2) and a
      // start at 12 pass, a start at 11 is refused. Starting j after i tests each pair once.
      if (pi < pj + dj && pj < pi + di) return false;
    }
  }
  return true;
}

bool TListeAbsencesGrilleModele::MatiereModifiable(std::uint32_t numero) const {
  const TLigneListeAbsences* l = Table.Article(numero);
  // The teacher test is needed as well, because LigneRemplacable also answers true when nobody
  // replaces.
  return l != nullptr && !RemplacementLigne(numero).Professeurs.empty() && LigneRemplacable(numero);
}

// Lists the absences of the main row's resource that start within the row's interval, both ends
// included. One that starts earlier and runs into it is left out, while another absence starting
// inside is taken along with the row's own.
std::vector<std::uint32_t> TListeAbsencesGrilleModele::AbsencesDeLigne(std::uint32_t numero) const {
  std::vector<std::uint32_t> absences;
  const TLigneListeAbsences* l = Table.Article(numero);
  if (l == nullptr || !l->EstPrincipale(numero)) return absences;
  for (std::uint32_t a : AbsencesDeRessource(Base, l->Genre, l->Ressource, true)) {
    TypeAbsence x;
    if (LireAbsence(Base, a, x) && x.PlaceDebut >= l->PlaceDebut && x.PlaceDebut <= l->PlaceFin) absences.push_back(a);
  }
  return absences;
}

// Deletes everything AbsencesDeLigne finds, which can be more than one absence. A detail row
// yields no absence, so it is refused.
bool TListeAbsencesGrilleModele::SupprimerLigne(std::uint32_t numero, bool consultation, TResultatParCode** resultat) {
  if (consultation) return false;
  const std::vector<std::uint32_t> absences = AbsencesDeLigne(numero);
  if (absences.empty()) return false;
  return TraiterSuppressionTableauAbsence(Base, absences, true, false, 0, 0, resultat);
}

bool TListeAbsencesGrilleModele::ChangerMatiereLigne(std::uint32_t numero, std::uint32_t matiere, bool consultation) {
  // The base is checked before MatiereModifiable, which reads it. That call also refuses a number
  // without a row, so l below is not null.
  if (consultation || Base == nullptr || Base->Contexte() == nullptr || !MatiereModifiable(numero)) return false;
  const TLigneListeAbsences* l = Table.Article(numero);
  std::vector<std::uint32_t> lignes;
  if (l->EstPrincipale(numero)) {
    // Keeps only the details that have a replacing teacher; the others are not touched by the
    // change.
    for (const std::uint32_t d : Details(numero))
      if (!RemplacementLigne(d).Professeurs.empty()) lignes.push_back(d);
  } else {
    lignes.push_back(numero);
  }
  // Collected in full before the transaction, so that subject changes cannot alter the list being
  // walked. Each substitute is paired with its own detail's weeks, which limits the change to
  // those weeks.
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> substituts;
  for (const std::uint32_t d : lignes) {
    const TLigneListeAbsences& detail = *Table.Article(d);
    for (const std::uint32_t s : SubstitutsDuCours(Base, detail.Cours, detail.Semaines, SansSubstitutsAnnules))
      substituts.emplace_back(s, detail.Semaines);
  }
  if (substituts.empty()) return false;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero());
  return EssayerDansTransaction(Base, [&] {
    for (const auto& [s, semaines] : substituts) {
      // The try sits inside the loop so that a refusal stops one substitute only. Other exception
      // types are not caught here and leave the loop.
      try {
        (void)TSubstituts::ModifierMatiereSubstitut(edt, s, matiere, 0, semaines);
      } catch (const EErreurPoseSubstitut&) {
        // That substitute keeps its subject; the others go on.
      }
    }
    // Reached even when some substitutes kept their subject, so true does not mean that every
    // subject changed.
    return true;
  });
}

bool TListeAbsencesGrilleModele::ChangerAccompagnateursLigne(std::uint32_t numero,
                                                              const std::vector<std::uint32_t>& professeurs,
                                                              bool consultation, TResultatParCode** resultat) {
  const TLigneListeAbsences* l = Table.Article(numero);
  // Accompanying teachers belong to the absence itself, hence main rows only. Unlike a deletion,
  // this acts on the row's own absence and not on others starting in its interval.
  if (consultation || l == nullptr || !l->EstPrincipale(numero) || l->Absence == 0) return false;
  return MettreAJourAccompagnateurs(Base, l->Absence, professeurs, false, resultat);
}

std::string TListeAbsencesGrilleModele::TexteIntervalleLigne(std::uint32_t numero) const {
  const TLigneListeAbsences* l = Table.Article(numero);
  // Works for main and detail rows alike, as both store annual places.
  return l != nullptr ? TPlacesAnnuelles(Base).TexteIntervalleAbsence(l->PlaceDebut, l->PlaceFin) : std::string();
}

TypeDomaineHebdomadaire TListeAbsencesGrilleModele::SemainesLigne(std::uint32_t numero) const {
  const TLigneListeAbsences* l = Table.Article(numero);
  const std::uint32_t s = TPlacesAnnuelles(Base).PasParSemaine();
  // A zero step count would divide by zero below, so it gives the empty domain, as does a number
  // without a row.
  if (l == nullptr || s == 0) return {};
  // Annual places count from 0 and weeks from 1. With 100 places a week, places 250 to 310 give
  // 250 / 100 + 1 = 3 and 310 / 100 + 1 = 4, so weeks 3 to 4.
  return TypeDomaineHebdomadaire::Intervalle(static_cast<std::int32_t>(l->PlaceDebut / s) + 1,
                                             static_cast<std::int32_t>(l->PlaceFin / s) + 1);
}

}  // namespace brevanor
