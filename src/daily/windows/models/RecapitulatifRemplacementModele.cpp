// The replacement summary.
#include "daily/windows/models/RecapitulatifRemplacementModele.h"

#include <algorithm>

#include "core/objects/Comparateurs.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/reference/Matieres.h"
#include "netbase/ContexteApplication.h"
#include "model/absences/Absences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/NetBase.h"

namespace brevanor {

// The header declares these two instantiations extern, so this is where their code is generated;
// removing them would leave the users of the header without definitions at link time.
template class TTableAffichage<TypeLigneRecapitulatifRemplacement>;
template class TIndexTableAffichage<TypeLigneRecapitulatifRemplacement>;

namespace {

std::string rrJoindre(const std::vector<std::string>& noms) {
  std::string t;
  for (const std::string& n : noms) {
    // Empty names are dropped before the separator is added, so "A", "" and "B" give "A, B".
    if (n.empty()) continue;
    if (!t.empty()) t += ", ";
    t += n;
  }
  return t;
}

TDuree rrAjouter(TDuree a, TDuree b) { return TDuree(a.Valeur() + b.Valeur()); }


}  // namespace

TTableRecapitulatifRemplacement::TTableRecapitulatifRemplacement()
    : Index1(AjouterIndex(false,
                          [](const TypeLigneRecapitulatifRemplacement& a, const TypeLigneRecapitulatifRemplacement& b) {
                            int r = 0;
                            // The operands are swapped so that visible lines sort before hidden
                            // ones. NombreLignesAffichees depends on this, since it stops at the
                            // first hidden line.
                            if (ComparerOctets(b.Visible, a.Visible, r)) return r;
                            if (ComparerCardinaux(a.RangRemplacant, b.RangRemplacant, r)) return r;
                            // Swapped again, to put the total line ahead of the teacher's detail
                            // lines whatever its first place is.
                            if (ComparerOctets(b.EstTotal, a.EstTotal, r)) return r;
                            (void)ComparerCardinaux(a.PlaceDebut, b.PlaceDebut, r);
                            return r;
                          })),
      Index2(AjouterIndex(false,
                          [](const TypeLigneRecapitulatifRemplacement& a, const TypeLigneRecapitulatifRemplacement& b) {
                            int r = 0;
                            // Visible is not a key of this index, so showing or hiding lines
                            // leaves its order unchanged.
                            if (ComparerCardinaux(a.Remplacant, b.Remplacant, r)) return r;
                            (void)ComparerCardinaux(a.PlaceDebut, b.PlaceDebut, r);
                            return r;
                          })) {}

TRecapitulatifRemplacement::TRecapitulatifRemplacement(TNetBase* base)
    : Base(base), Lignes(std::make_unique<TTableRecapitulatifRemplacement>()) {
  const TPlacesAnnuelles places(base);
  DateDebut = places.DateDePlaceAnnuelle(0);
  // Annual places count from 0, so the last one of 52 weeks is 52 * steps per week - 1: with 50
  // steps a week, 2599. Both dates are public and can be narrowed before the calculation, which
  // reads them for every line.
  DateFin = places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1);
}

void TRecapitulatifRemplacement::CalculerRecapitulatif(const std::vector<std::uint32_t>& professeurs,
                                                       std::uint8_t niveau, bool appliquerNiveau) {
  // The previous table is destroyed here, so a reference obtained from Table() or a line pointer
  // must not be kept across a calculation. The totals restart with it, because the lines added
  // below accumulate into them.
  Lignes = std::make_unique<TTableRecapitulatifRemplacement>();
  Totaux = {};
  std::vector<std::uint32_t> rangs;
  if (TNetGenre* table = TAccesProfesseurs::Table(Base)) rangs = NumerosSelonIndex(table, 3);
  for (const std::uint32_t p : professeurs) {
    // The rank is the teacher's 1-based position in the index order, and it decides the order of
    // the teachers in the display. A teacher not found there comes after the ranked ones: with 40
    // ranked teachers, the rank is 41.
    const auto it = std::find(rangs.begin(), rangs.end(), p);
    AjouterLignesDuProfesseur(p, it == rangs.end() ? static_cast<std::uint32_t>(rangs.size() + 1)
                                                   : static_cast<std::uint32_t>(it - rangs.begin() + 1));
  }
  // Without this step the lines all stay visible, as they were created, and Niveau keeps its
  // earlier value.
  if (appliquerNiveau) AppliquerNiveau(niveau);
}

// Goes through the teacher's course relations and stops at the first other course that is really
// held on that day of that week. AjouterLignesDuProfesseur uses the answer to choose between
// DR_Etab and DR_Autre.
bool TRecapitulatifRemplacement::PresentCeJour(std::uint32_t professeur, std::uint32_t substitut, std::uint32_t jour,
                                               std::int32_t semaine) const {
  const TPlacesAnnuelles places(Base);
  const std::uint32_t j = places.PasParJour();
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(Base, GA_AbsProfesseur, professeur)) {
    TypeRelationCoursRessource rel;
    // The week is tested on the relation here and on the course below: a teacher may be attached
    // to a course for only some of its weeks.
    if (!TRelationCoursRessource::Lire(Base, relation, rel) || !rel.DomaineRelation.Contient(semaine)) continue;
    // The substitute itself is always there: only another course tells a day of presence.
    if (rel.Cours == substitut) continue;
    TypeCours c;
    if (!TCours::Lire(Base, rel.Cours, c) || !c.DomaineCours.Contient(semaine) || c.Etat == EC_EnEchec ||
        c.Etat == EC_NonPlace)
      continue;
    const std::uint32_t place = TCours::GetPlaceDe(Base, c);
    // Dividing a weekly place by the steps per day gives the day, from 0: with 10 steps a day,
    // place 23 is on day 2. The two tests before it avoid a division by zero and discard places at
    // or beyond the unplaced value.
    if (j != 0 && place < TCours::NonPlace(Base) && place / j == jour) return true;
  }
  return false;
}

// Adds one line per substitution course and week within the dates, then one total line built from
// the lines actually added. Grand totals grow along the way, so calling this twice for a teacher
// without a reset would count the hours twice.
void TRecapitulatifRemplacement::AjouterLignesDuProfesseur(std::uint32_t professeur, std::uint32_t rang) {
  const TPlacesAnnuelles places(Base);
  const std::uint32_t j = places.PasParJour();
  // The day calculation further down divides by j.
  if (j == 0) return;
  // The availabilities of the teacher's replacement slots.
  std::vector<TypeDisponibilite> dispos;
  // The availabilities are loaded once for the teacher, over a range wider than the weeks handled
  // below. The week is only checked in dispoCouvre, so a single list serves every course and week.
  if (TNetGenre* table = TableDisponibilite(Base); table != nullptr && table->Curseur() != nullptr)
    for (const std::uint32_t n :
         DisponibilitesDeArticle(Base, GA_Professeur, professeur, TypeDomaineHebdomadaire::Intervalle(0, 55))) {
      TypeDisponibilite d;
      if (TypeQo::LireArticle(table->Curseur(), n, &d) &&
          (d.GenreDisponibilite == GD_RemplacementPriorite1 || d.GenreDisponibilite == GD_RemplacementPriorite2))
        dispos.push_back(d);
    }
  // Both ends of an availability are included: one from place 10 to 12 covers the three steps 10,
  // 11 and 12.
  const auto dispoCouvre = [&](std::uint8_t genre, std::uint32_t place, std::int32_t semaine) {
    return std::any_of(dispos.begin(), dispos.end(), [&](const TypeDisponibilite& d) {
      return d.GenreDisponibilite == genre && d.DomaineDisponibilite.Contient(semaine) && place >= d.PlaceDebut &&
             place <= d.PlaceFin;
    });
  };
  std::vector<TypeLigneRecapitulatifRemplacement> details;
  std::set<std::uint32_t> vus;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(Base, GA_AbsProfesseur, professeur)) {
    TypeRelationCoursRessource rel;
    // A teacher can be linked to the same course by more than one relation. The set lets through
    // only the first that can be read, so the course's hours are not added twice.
    if (!TRelationCoursRessource::Lire(Base, relation, rel) || !vus.insert(rel.Cours).second) continue;
    TypeCours s;
    if (!TCours::Lire(Base, rel.Cours, s) || s.StatutCours != SC_Remplacement) continue;
    const std::uint32_t lien = RelationDuSubstitut(Base, rel.Cours);
    TypeRelationCoursSubstitut substitution;
    // The substitution gives the course being replaced; without it there is nothing to describe
    // and no line is made.
    if (lien == 0 || !LireRelationCoursSubstitut(Base, lien, substitution)) continue;
    const std::uint32_t place = TCours::GetPlaceDe(Base, s);
    for (std::int32_t w = 1; w <= 52; ++w) {
      // The substitute must take place that week and the teacher must be attached to it that week.
      if (!s.DomaineCours.Contient(w) || !rel.DomaineRelation.Contient(w)) continue;
      const double date = places.DateDePlace(place, w);
      // The span includes both of its ends. The test uses the date of the course's first step in
      // this week.
      if (date < DateDebut || date > DateFin) continue;
      TypeLigneRecapitulatifRemplacement l;
      l.Remplacant = professeur;
      l.RangRemplacant = rang;
      l.CoursSubstitut = rel.Cours;
      l.Semaine.Inclure(w);
      l.PlaceDebut = places.PlaceAnnuelle(place, w);
      // The end place is the last step occupied, not the one after: a course at place 12 lasting 4
      // steps ends at 15.
      l.PlaceFin = places.PlaceAnnuelle(place + s.Duree - 1, w);
      const std::uint32_t pas = s.Duree;
      const TDuree duree = TOutilDuree::PasVersDuree(*Base->Contexte(), pas);
      l.Durees[DR_Duree] = duree;
      l.Durees[DR_Ponderee] = TPonderation::PonderationDuree(Base, duree, s.Ponderation);
      l.MatiereRemplacement = MatiereDeLaRelation(Base, rel, s.Matiere);
      const TDuree unPas = TOutilDuree::PasVersDuree(*Base->Contexte(), 1);
      // Presence depends only on the day and week, so it is worked out once here and not for each
      // step, as it reads the teacher's other courses.
      const bool present = PresentCeJour(professeur, rel.Cours, place / j, w);
      for (std::uint32_t p = place; p < place + s.Duree; ++p) {
        // Each step goes into exactly one of four kinds, the first that applies, so the four
        // durations together cover the course. For 4 steps with two in priority 1, one in priority
        // 2 and the teacher present that day, the split is 2, 1, 1 and 0.
        const std::uint8_t k = dispoCouvre(GD_RemplacementPriorite1, p, w)   ? DR_P1
                               : dispoCouvre(GD_RemplacementPriorite2, p, w) ? DR_P2
                               : present                                     ? DR_Etab
                                                                             : DR_Autre;
        l.Durees[k] = rrAjouter(l.Durees[k], unPas);
      }
      l.CoursRemplace = substitution.CoursNormal;
      l.DomaineSubstitution = substitution.Domaine;
      // This is the default subject; it is refined below when a single teacher is replaced.
      l.MatiereCoursRemplace = TCours::GetMatiere(Base, substitution.CoursNormal);
      std::set<std::uint32_t> professeursRemplacement, professeursNormal;
      for (const std::uint32_t x : TRelationCoursRessource::RelationsDuCours(Base, substitution.CoursNormal)) {
        std::uint8_t g = 0;
        std::uint32_t n = 0;
        // RessourcesRemplacees has five sets, so a genre of 5 or more must be rejected before it
        // is used as an index. Resources not attached to the replaced course this week are left
        // out.
        if (!TRelationCoursRessource::GetRessource(Base, x, g, n) || g >= 5 ||
            !TRelationCoursRessource::GetDomaine(Base, x).Contient(w))
          continue;
        l.RessourcesRemplacees[g].insert(n);
      }
      for (const std::uint32_t x : TRelationCoursRessource::RelationsDuCoursDeGenre(Base, rel.Cours, GA_AbsProfesseur)) {
        std::uint8_t g = 0;
        std::uint32_t n = 0;
        if (TRelationCoursRessource::GetRessource(Base, x, g, n)) professeursRemplacement.insert(n);
      }
      // The teachers replaced: those of the course that the substitute does not have.
      std::set<std::uint32_t> remplaces;
      // If the course has teachers 4 and 9 and the substitute has 9 and 12, only teacher 4 is
      // replaced.
      for (const std::uint32_t n : l.RessourcesRemplacees[GA_AbsProfesseur])
        if (!professeursRemplacement.contains(n)) remplaces.insert(n);
      // When the substitute has all the teachers of the course, the difference is empty and the
      // full list is kept, so the line still names them.
      if (!remplaces.empty()) l.RessourcesRemplacees[GA_AbsProfesseur] = remplaces;
      // With one teacher replaced, the subject can be taken from that teacher's own relation to
      // the course. With several there is no single relation to follow, and the course's subject
      // stays.
      if (remplaces.size() == 1) {
        const std::uint32_t x = TRelationCoursRessource::NumeroRelation(Base, substitution.CoursNormal, GA_AbsProfesseur,
                                                                        *remplaces.begin());
        TypeRelationCoursRessource r;
        if (x != 0 && TRelationCoursRessource::Lire(Base, x, r))
          l.MatiereCoursRemplace = MatiereDeLaRelation(Base, r, l.MatiereCoursRemplace);
      }
      l.Visible = true;
      std::uint32_t position = 0;
      // A line the table refuses is left out of the totals and of details as well, so the sums
      // match the lines held in the table.
      if (!Lignes->Ajouter(l, position)) continue;
      for (std::size_t k = 0; k < NombreDureesRecap; ++k) Totaux[k] = rrAjouter(Totaux[k], l.Durees[k]);
      details.push_back(l);
    }
  }
  // A teacher with no line in the span gets no total line either, and so does not appear in the
  // summary.
  if (details.empty()) return;
  TypeLigneRecapitulatifRemplacement total;
  total.Visible = true;
  total.EstTotal = true;
  total.Remplacant = professeur;
  total.RangRemplacant = rang;
  // The weighted duration is summed from the lines, not recalculated, because each course may have
  // its own weighting.
  for (const auto& d : details)
    for (std::size_t k = 0; k < NombreDureesRecap; ++k) total.Durees[k] = rrAjouter(total.Durees[k], d.Durees[k]);
  std::uint32_t position = 0;
  (void)Lignes->Ajouter(total, position);
}

// Counts from the top of Index1 up to the first hidden line. Positions in the index start at 1,
// hence n + 1.
std::uint32_t TRecapitulatifRemplacement::NombreLignesAffichees() const {
  std::uint32_t n = 0;
  const auto& index = *Lignes->Index1;
  while (n < index.Nombre()) {
    const TypeLigneRecapitulatifRemplacement* l = Lignes->Article(index.NumeroALaPosition(n + 1));
    if (l == nullptr || !l->Visible) break;
    ++n;
  }
  return n;
}

bool TRecapitulatifRemplacement::LireLigne(std::uint32_t rang, TypeLigneRecapitulatifRemplacement& ligne) const {
  // The rank is a 1-based position in display order. Ranks up to NombreLignesAffichees are the
  // shown lines; hidden ones follow, and this method does not filter them out.
  return Lignes->Lire(Lignes->Index1->NumeroALaPosition(rang), ligne);
}

void TRecapitulatifRemplacement::DefinirVisibilite(std::uint32_t professeur, bool visible) {
  // The line numbers are collected before anything is modified, so the walk through the index
  // never runs on a table that is changing. Total lines are skipped and therefore stay shown at
  // every level.
  std::vector<std::uint32_t> positions;
  const auto& index = *Lignes->Index2;
  for (std::uint32_t k = 1; k <= index.Nombre(); ++k) {
    const std::uint32_t p = index.NumeroALaPosition(k);
    const TypeLigneRecapitulatifRemplacement* l = Lignes->Article(p);
    if (l != nullptr && l->Remplacant == professeur && !l->EstTotal) positions.push_back(p);
  }
  for (const std::uint32_t p : positions) {
    TypeLigneRecapitulatifRemplacement l;
    if (!Lignes->Lire(p, l)) continue;
    // Visible is a sort key of Index1, so the change is made on a copy and handed to Modifier, not
    // written directly into the stored line.
    l.Visible = visible;
    (void)Lignes->Modifier(p, l);
  }
}

void TRecapitulatifRemplacement::AppliquerNiveau(std::uint8_t niveau) {
  Niveau = niveau;
  // The teachers are gathered first, each once however many lines they have, and the iteration is
  // over before DefinirVisibilite modifies lines.
  std::set<std::uint32_t> professeurs;
  auto it = Lignes->CreerIterateur();
  while (it->Suivant())
    if (const TypeLigneRecapitulatifRemplacement* l = Lignes->Article(it->Numero())) professeurs.insert(l->Remplacant);
  // This covers every teacher in the table, so it overrides visibility set earlier for one teacher
  // through DefinirVisibilite.
  for (const std::uint32_t p : professeurs) DefinirVisibilite(p, niveau >= 2);
}

std::string TRecapitulatifRemplacement::TexteProfesseursRemplaces(const TypeLigneRecapitulatifRemplacement& l) const {
  std::vector<std::string> noms;
  for (const std::uint32_t p : l.RessourcesRemplacees[GA_AbsProfesseur])
    noms.push_back(TAccesProfesseurs::GetNomFormate(Base, p, 3));
  return rrJoindre(noms);
}

std::string TRecapitulatifRemplacement::TexteClassesRemplacees(const TypeLigneRecapitulatifRemplacement& l) const {
  std::vector<std::string> noms;
  // Whole classes are listed first, then the parts of classes, each group in the order of its
  // numbers.
  for (const std::uint32_t c : l.RessourcesRemplacees[GA_AbsClasse]) noms.push_back(TAccesClasses::GetNom(Base, c));
  for (const std::uint32_t p : l.RessourcesRemplacees[GA_AbsPartie])
    noms.push_back(TAccesPartiesDeClasse::GetNomFormate(Base, p, 2));
  return rrJoindre(noms);
}

std::string TRecapitulatifRemplacement::TexteSallesRemplacees(const TypeLigneRecapitulatifRemplacement& l) const {
  std::vector<std::string> noms;
  for (const std::uint32_t s : l.RessourcesRemplacees[GA_AbsSalle]) noms.push_back(TAccesSalles::GetNom(Base, s));
  return rrJoindre(noms);
}

std::string TRecapitulatifRemplacement::TexteDuree(TDuree duree, bool toujours) const {
  // A zero duration gives an empty text so that unused columns stay blank; toujours forces the
  // zero to be written.
  if (duree.Valeur() == 0 && !toujours) return {};
  std::string t;
  if (Base != nullptr && Base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*Base->Contexte(), duree, t);
  return t;
}

// ---- The print's reading

std::string TextePlaceRecapitulatif(TNetBase* base, const TypeLigneRecapitulatifRemplacement& l) {
  // A total line keeps place 0 by default, which would otherwise read as the first slot of the
  // year.
  if (l.EstTotal || base == nullptr) return {};
  return TPlacesAnnuelles(base).TexteIntervalleAbsence(l.PlaceDebut, l.PlaceFin);
}

void TRecapitulatifRemplacementPourImpression::Calculer(const std::vector<std::uint32_t>& professeurs,
                                                         std::int32_t niveau) {
  // The print recalculates the display's own summary, so its lines, totals and level all change
  // with it. ActualiserAffichage lets the display catch up.
  Recap.CalculerRecapitulatif(professeurs, static_cast<std::uint8_t>(niveau), true);
}

std::int32_t TRecapitulatifRemplacementPourImpression::NombreLignes() const {
  return static_cast<std::int32_t>(Recap.NombreLignesAffichees());
}

bool TRecapitulatifRemplacementPourImpression::Ligne(std::int32_t n, TLigneRecapRemplacement& ligne) const {
  TypeLigneRecapitulatifRemplacement l;
  // The test for n below 1 must precede the cast, which would turn -1 into a very large rank.
  if (n < 1 || !Recap.LireLigne(static_cast<std::uint32_t>(n), l)) return false;
  TNetBase* base = Recap.BaseRecap();
  // The caller may reuse the same object, so it is cleared to keep texts of the previous line from
  // showing on a total line.
  ligne = {};
  ligne.Professeur = l.Remplacant;
  ligne.Total = l.EstTotal;
  // Durations are copied by position: the print's order must match the DR_ values, and its count
  // must not exceed NombreDureesRecap.
  for (std::size_t k = 0; k < NombreDureesRemplacement; ++k) ligne.Durees[k] = l.Durees[k];
  // A total line stands for several courses, so its place, subject and resource texts stay empty.
  if (l.EstTotal) return true;
  ligne.Place = TextePlaceRecapitulatif(base, l);
  ligne.MatiereRemplacant = TMatiere::LibelleDe(base, l.MatiereRemplacement);
  ligne.Ponderation = TPonderation::GetNom(base, TCours::GetPonderation(base, l.CoursSubstitut));
  ligne.MatiereRemplace = TMatiere::LibelleDe(base, l.MatiereCoursRemplace);
  ligne.ProfesseursRemplace = Recap.TexteProfesseursRemplaces(l);
  ligne.ClassesRemplace = Recap.TexteClassesRemplacees(l);
  ligne.SallesRemplace = Recap.TexteSallesRemplacees(l);
  return true;
}

TDureesRemplacement TRecapitulatifRemplacementPourImpression::Totaux() const {
  TDureesRemplacement t{};
  for (std::size_t k = 0; k < NombreDureesRemplacement; ++k) t[k] = Recap.Totaux[k];
  return t;
}

void TRecapitulatifRemplacementPourImpression::ActualiserAffichage() {
  // Calling an empty std::function throws, so a print without a display attached does nothing
  // here.
  if (SurActualisation) SurActualisation();
}

}  // namespace brevanor
