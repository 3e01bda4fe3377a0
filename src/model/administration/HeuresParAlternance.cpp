/*
 * Groups a base's course hours by teacher, GEP subject, GEP modality, group or class, and election
 * mode. The table and the IGEPService pointer live in one state per base number, so the service
 * has to be installed through ServiceGEP before CalculerHeuresParAlternance is called. That method
 * collects the course numbers, filters each course, settles its alternation, forms its key and
 * adds its durations to the matching line. It also writes the line's number back into the course
 * record, which ties the records to the order of Lignes.
 */
#include "model/administration/HeuresParAlternance.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
struct TEtatAlternanceBase {
  IGEPService* Service = nullptr;
  THeuresParAlternance Table;
};
using TExtensionHeuresAlternance = TEtatsParBase<TEtatAlternanceBase>;
// The address identifies this state in the context; the value is not used.
const char cleHeuresAlternance = 0;

TEtatAlternanceBase& alternanceEtat(TContexteApplication& contexte, std::int32_t numero) {
  return TExtensionHeuresAlternance::Obtenir(contexte, &cleHeuresAlternance, numero);
}

// std::tie holds references, so the line must outlive the tuple. Durations and Numero are left
// out, so that a line still matches its key after hours have been added.
auto alternanceCle(const TLigneHeuresParAlternance& l) {
  return std::tie(l.Professeur, l.MatiereGEP, l.ModaliteGEP, l.Genre, l.GroupeOuDivision, l.ModaliteDElection);
}

// The distinct resources of the course's relations of a genre, on every week.
std::vector<std::uint32_t> alternanceRessources(TNetBase* base, std::uint32_t cours, std::uint8_t genre) {
  std::vector<std::uint32_t> v;
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, genre))
    v.push_back(TRelationCoursRessource::GetNumeroRessource(base, r));
  // std::unique only drops neighbouring equals, hence the sort: 7, 3, 7 becomes 3, 7. It also
  // makes front() the lowest resource number, on which the calculation relies.
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

void alternanceEcrireLigne(TNetGenre* t, std::uint32_t cours, std::uint32_t ligne) {
  TypeCours c;
  // A record that cannot be read, or that already holds this number, is not written.
  if (!TCours::Lire(t->GetBase(), cours, c) || c.NumeroLigneService == ligne) return;
  c.NumeroLigneService = ligne;
  (void)TypeQo::Modifier(t->Curseur(), cours, &c);  // a working field, written straight
}
}  // namespace

IGEPService*& ServiceGEP(TContexteApplication& contexte, std::int32_t numeroBase) {
  return alternanceEtat(contexte, numeroBase).Service;
}

THeuresParAlternance& THeuresParAlternance::De(TNetBase* base) {
  // Shared by the calls of one thread that have no base or context. It is reset each time, so
  // lines left by an earlier caller do not show up.
  static thread_local THeuresParAlternance sansBase;
  if (base == nullptr || base->Contexte() == nullptr) {
    sansBase = THeuresParAlternance{};
    return sansBase;
  }
  THeuresParAlternance& t = alternanceEtat(*base->Contexte(), base->GetNumero()).Table;
  t.Base = base;
  return t;
}

// The result is the position plus one, so that 0 can mean absent: a match at Lignes[2] gives 3.
// Only the key fields of the argument need to be filled.
std::uint32_t THeuresParAlternance::Chercher(const TLigneHeuresParAlternance& cle) const {
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (alternanceCle(Lignes[i]) == alternanceCle(cle)) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

void THeuresParAlternance::CalculerHeuresParAlternance(bool filtreEtablissement) {
  // Emptied before the checks, so that an early return leaves no lines from a former run.
  CreerTableHeuresParAlternance();
  TNetGenre* t = TCours::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr || Base->Contexte() == nullptr) return;
  IGEPService* gep = ServiceGEP(*Base->Contexte(), Base->GetNumero());
  const TServicesHeures& s = ServicesHeures(*Base->Contexte(), Base->GetNumero());
  if (gep == nullptr) return;
  TPositionGardee garde(t);
  // The numbers are listed first because the main loop writes course records and goes through all
  // courses again when it looks for siblings.
  std::vector<std::uint32_t> tous;
  for (bool ok = TypeQo::Premier(t->Curseur(), 0); ok; ok = TypeQo::Suivant(t->Curseur(), 0))
    tous.push_back(TypeQo::ArticleCourant(t->Curseur()));

  // Courses already taken up, either for themselves or as siblings covered by another course's
  // alternation.
  std::set<std::uint32_t> vus;
  for (const std::uint32_t cours : tous) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) continue;
    if (c.Parente == PC_CoursPere || c.StatutCours != SC_EnseignementNormal) continue;
    if (filtreEtablissement && !gep->DansEtablissementCourant(cours)) continue;
    alternanceEcrireLigne(t, cours, 0);
    const std::vector<std::uint32_t> professeurs = alternanceRessources(Base, cours, GenreProfesseur);
    // Two distinct teachers exclude a course; none at all does not, and its line then has teacher
    // 0.
    if (professeurs.size() >= 2) continue;
    if (!professeurs.empty() && gep->NombreDOccurences(professeurs.front()) > 1) continue;
    // A sibling covered earlier still gets its line number reset above, then stops here.
    if (!vus.insert(cours).second) continue;

    // The alternation; a course without one takes the one that fits the weeks of the courses
    // of its identifier not met yet.
    std::uint32_t alternance = c.Alternance;
    const bool export5 = gep->GenreExport() == 5;
    if (alternance < 2 && !export5 && c.IdentifiantCours != 0) {
      std::vector<std::uint32_t> freres;
      TypeDomaineHebdomadaire semaines = c.DomainePotentiel;
      // Siblings are matched on the identifier alone; the filters on status, establishment and
      // teachers are not applied to them.
      for (const std::uint32_t autre : tous) {
        TypeCours a;
        if (autre == cours || vus.count(autre) != 0 || !TCours::Lire(Base, autre, a) ||
            a.IdentifiantCours != c.IdentifiantCours)
          continue;
        freres.push_back(autre);
        semaines = semaines | a.DomainePotentiel;
      }
      if (!freres.empty()) {
        alternance = TCours::CalculerAlternance(Base, c, semaines);
        // Siblings are marked only if an alternation came out; otherwise each is still tried in
        // its own turn. Once marked, they add no duration of their own.
        if (alternance > 1) vus.insert(freres.begin(), freres.end());
      }
    }
    // With export kind 5 a course goes on even with alternation 0 or 1.
    if (alternance <= 1 && !export5) continue;

    const TDuree d = s.Durees != nullptr ? s.Durees->DureeStockee(cours) : TDuree{};
    const TDuree da = gep->DureeHebdomadaireSurAlternance(cours, d, alternance);

    TLigneHeuresParAlternance cle;
    cle.ModaliteGEP = c.Modalite < 2 ? gep->ModaliteGEPDeCode("CG") : gep->ModaliteGEP(c.Modalite);
    cle.MatiereGEP = gep->MatiereGEP(c.Matiere);
    cle.ModaliteDElection = c.ModaliteDElection;
    if (!professeurs.empty()) cle.Professeur = professeurs.front();
    bool trouve = false;
    // The lowest numbered group that has components wins. The kind is part of the key, so GEP link
    // 5 and plain group 5 give two different lines.
    for (const std::uint32_t groupe : alternanceRessources(Base, cours, GenreGroupe))
      if (TRelationGroupeComposante::NombreComposantesGroupe(Base, groupe) > 0) {
        const std::uint32_t lien = gep->LienGEPGroupe(groupe);
        cle.GroupeOuDivision = lien != 0 ? lien : groupe;
        cle.Genre = lien != 0 ? HA_LienGEPGroupe : HA_Groupe;
        trouve = true;
        break;
      }
    // Classes count only when no group was kept, and then only the lowest numbered one.
    if (!trouve) {
      const std::vector<std::uint32_t> classes = alternanceRessources(Base, cours, GenreClasse);
      if (!classes.empty()) {
        const std::uint32_t division = gep->DivisionGEPClasse(classes.front());
        cle.GroupeOuDivision = division != 0 ? division : classes.front();
        cle.Genre = division != 0 ? HA_DivisionGEP : HA_Classe;
        trouve = true;
      }
    }
    if (!trouve) continue;

    std::uint32_t numero = Chercher(cle);
    if (numero == 0) {
      Lignes.push_back(cle);
      numero = static_cast<std::uint32_t>(Lignes.size());
    }
    // Taken after push_back, which may move the lines; Lignes no longer grows while this reference
    // is in use.
    TLigneHeuresParAlternance& ligne = Lignes[numero - 1];
    const double coefficient = s.References != nullptr ? s.References->Coefficient(c.Ponderation) : 1.0;
    ligne.DureesBase.Ajouter(d);
    // The weighted sum uses the weekly equivalent and a coefficient of at least 1: 0.5 counts as
    // 1, 1.5 stays. The base and placed sums use the stored duration.
    ligne.DureesPonderees.Ajouter(TDuree::Multiplier(da, coefficient < 1.0 ? 1.0 : coefficient));
    if (c.Etat >= EC_Impose && c.Etat <= EC_Pose) ligne.DureesPlacees.Ajouter(d);
    alternanceEcrireLigne(t, cours, numero);

    // Every line of the same group gets the first one's group total plus DA.
    const TLigneHeuresParAlternance* premiere = nullptr;
    // Teacher and election mode are not compared, so lines of several teachers share one total.
    // The search ends at the latest on the current line, so a first line is found.
    for (const TLigneHeuresParAlternance& l : Lignes)
      if (l.MatiereGEP == ligne.MatiereGEP && l.ModaliteGEP == ligne.ModaliteGEP && l.Genre == ligne.Genre &&
          l.GroupeOuDivision == ligne.GroupeOuDivision) {
        premiere = &l;
        break;
      }
    // Computed before the loop, which overwrites the first line's total too. With a total of 4 and
    // a DA of 2, each line of the group, even one just created at 0, ends at 6.
    const TDuree total = premiere->TotalGroupe + da;
    for (TLigneHeuresParAlternance& l : Lignes)
      if (l.MatiereGEP == ligne.MatiereGEP && l.ModaliteGEP == ligne.ModaliteGEP && l.Genre == ligne.Genre &&
          l.GroupeOuDivision == ligne.GroupeOuDivision)
        l.TotalGroupe = total;
  }
}

}  // namespace brevanor
