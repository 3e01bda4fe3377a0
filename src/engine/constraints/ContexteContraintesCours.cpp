/*
 * Records, for an evaluated course, at which starts of a day and in which weeks other courses get
 * in its way, and keeps the context that this work reads. A registration reserves a domain with
 * Nouveau, fills it through EnregistrerUn, then files it under its key with Inserer; a later
 * lookup gives back the same words. Contexts made by Copier share the table by reference count, so
 * a reset empties it in place only for a sole owner. Stamps drawn from one process-wide counter
 * let callers know whether a kept answer still holds.
 */
#include "engine/constraints/ContexteContraintesCours.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/MasqueCours.h"

namespace brevanor {

namespace {
// The stamps of all tables: each making, emptying or insertion takes the next.
std::atomic<std::uint64_t> GenerationsDomaines{0};
}  // namespace

TDomainesGenants::TDomainesGenants(std::uint32_t placesParJour)
    : PlacesParJour(placesParJour), Generation(GenerationsDomaines.fetch_add(1, std::memory_order_relaxed) + 1) {
  // The counter's former value plus one is never 0 in practice, which leaves 0 free for a TRepere
  // not yet read.
  Etat = Generation;
}

void TDomainesGenants::Vider() {
  // Raising the mark frees all slots without touching them, since a slot counts as held only when
  // its mark equals the current one.
  if (++MarqueCourante == 0) {
    // The marks went round: every slot freed by hand once.
    for (TCase& c : Cases) c.Marque = 0;
    // 0 is skipped because it is the mark of a slot never filled: used as the current mark, it
    // would make empty slots look held.
    MarqueCourante = 1;
  }
  NombreCles = 0;
  Longueur = 0;
  // Both stamps move, so answers found and not found before the emptying are all searched again.
  Generation = Etat = GenerationsDomaines.fetch_add(1, std::memory_order_relaxed) + 1;
  DernierInsere = false;
}

// The domain belongs to no key until Inserer, which files the latest one only: call them in pairs.
// With 10 places per day and two domains stored, the third starts at word 20 and Longueur becomes
// 30.
std::span<TMotSemaines> TDomainesGenants::Nouveau() {
  Dernier = Longueur;
  Longueur += PlacesParJour;
  // The words are kept from the former domains: grown only past their number, and the new
  // domain emptied here.
  if (Longueur > Domaines.size()) Etendre();
  // Taken after the growth, which may move the words. Stored indices survive such a move; spans
  // obtained earlier do not.
  TMotSemaines* const domaine = Domaines.data() + Dernier;
  std::fill_n(domaine, PlacesParJour, TMotSemaines{0});
  return {domaine, PlacesParJour};
}

__attribute__((noinline)) void TDomainesGenants::Etendre() {
  Domaines.resize(std::max<std::size_t>(Longueur, Domaines.size() * 2));
}

// Sizes are powers of two from 64 up. For 64 slots Decalage is 58, so Position keeps the top 6
// bits of the product, 0 to 63.
void TDomainesGenants::Agrandir() {
  std::vector<TCase> anciennes = std::move(Cases);
  const std::size_t taille = std::max<std::size_t>(64, anciennes.size() * 2);
  Cases.assign(taille, TCase{});
  Decalage = 64 - static_cast<std::uint32_t>(std::countr_zero(taille));
  const std::size_t masque = taille - 1;
  for (const TCase& c : anciennes) {
    // Slots left from before the last emptying are dropped here instead of being carried over.
    if (c.Marque != MarqueCourante) continue;
    // The keys held are distinct, so the first free slot will do and no key is compared.
    std::size_t p = Position(c.Cle);
    while (Cases[p].Marque == MarqueCourante) p = (p + 1) & masque;
    Cases[p] = c;
  }
}

bool TDomainesGenants::Inserer(const TCle& cle) {
  // Done before the mask is computed, as the index starts with no slot at all. With 64 slots the
  // 33rd key asks for 66 and doubles the index; the free half is what ends every probe.
  if ((std::size_t{NombreCles} + 1) * 2 > Cases.size()) Agrandir();
  const std::size_t masque = Cases.size() - 1;
  std::size_t p = Position(cle);
  for (; Cases[p].Marque == MarqueCourante; p = (p + 1) & masque) {
    if (Cases[p].Cle == cle) {
      // Gives the words back to the next Nouveau; the domain first recorded stays. Etat is left
      // alone because no answer has changed.
      Longueur = Dernier;
      DernierInsere = false;
      return false;
    }
  }
  Cases[p] = {cle, Dernier, MarqueCourante};
  ++NombreCles;
  // Only Etat moves: an answer "absent" may now be wrong, while the domains already found remain
  // where they were.
  Etat = GenerationsDomaines.fetch_add(1, std::memory_order_relaxed) + 1;
  DernierInsere = true;
  DerniereCle = cle;
  IndiceDernier = Dernier;
  return true;
}

std::uint32_t TDomainesGenants::IndiceDe(const TCle& cle) const {
  // Also protects the empty index, where the mask would wrap round and Position would shift by 64
  // bits.
  if (NombreCles == 0) return Absent;
  const std::size_t masque = Cases.size() - 1;
  for (std::size_t p = Position(cle); Cases[p].Marque == MarqueCourante; p = (p + 1) & masque)
    if (Cases[p].Cle == cle) return Cases[p].Indice;
  return Absent;
}

void AjouterRepartitions(std::array<std::uint32_t, 9>& a, const std::array<std::uint32_t, 9>& b) {
  for (std::size_t i = 0; i < 9; ++i) a[i] += b[i];
}

// The source, state, parameters and services are held by address and must outlive the context. No
// domain table exists until the first reset or registration.
TContexteContraintesCours::TContexteContraintesCours(const TParametresGrilleMoteur& parametres, ISourceCours& source,
                                                     TEtatEvaluation& etat, const TServicesContraintes* services)
    : TContexteContraintes(parametres.Dimensions),
      SourceCours(&source),
      EtatEvaluation(&etat),
      ParametresGrille(&parametres),
      ServicesJeu(services),
      MatieresPartagees(std::make_shared<std::vector<std::uint32_t>>()) {}

TContexteContraintesCours::~TContexteContraintesCours() {
  // The evaluation state outlives the context and must not keep its address.
  if (EtatEvaluation->ContexteEnregistrement == this) EtatEvaluation->ContexteEnregistrement = nullptr;
}

void TContexteContraintesCours::Copier(const TContexteContraintes& source) {
  TContexteContraintes::Copier(source);
  const auto* s = dynamic_cast<const TContexteContraintesCours*>(&source);
  // A source of another context type gives only its inherited part.
  if (s == nullptr) return;
  Domaines = s->Domaines;
  GenreLien = s->GenreLien;
  CoursPere = s->CoursPere;
  Periode = s->Periode;
  JourPlace = s->JourPlace;
  SemainesPlace = s->SemainesPlace;
  Site = s->Site;
  SemainesPotentielles = s->SemainesPotentielles;
  Masque = s->Masque;
  MatieresPartagees = s->MatieresPartagees;
  NombreOccurrences = s->NombreOccurrences;
  GroupeDeSallesCourant = s->GroupeDeSallesCourant;
  Octet = s->Octet;
  ZoneTravail = s->ZoneTravail;
  InfosDJ = s->InfosDJ;
  FenetresDJ = s->FenetresDJ;
  MarquerInfosDJ();
  CoursIgnores = s->CoursIgnores;
  SemainesIgnorees = s->SemainesIgnorees;
  CoursEvalue = s->CoursEvalue;
  DomaineTrouve = {};
  // Raised, not copied, so results a rule kept under this context's former number are not taken
  // for the copied course.
  ++NumeroEvaluation;
}

bool TContexteContraintesCours::CoursARepartir(std::uint32_t cours) {
  // The test is on the evaluated course's link, not on `cours`. For a father without an analysis
  // service the answer is false.
  if (GenreLien != ParentePere) return true;
  IAnalyseCoursComplexe* analyse = ServicesJeu != nullptr ? ServicesJeu->AnalyseComplexe : nullptr;
  return analyse != nullptr && (analyse->AnalyserCoursComplexe(cours) & HomogeneOccupation) != 0;
}

void TContexteContraintesCours::ViderInfosDJ() {
  MarquerInfosDJ();
  FenetresDJ.fill({});
  for (TypeInfoDJ& i : InfosDJ) {
    i.Fenetres.clear();
    i.Repartitions.clear();
  }
}

void TContexteContraintesCours::ReinitialiserDomainesGenants() {
  // With another holder, emptying in place would wipe the domains the copy still reads, so a new
  // table is made.
  if (Domaines != nullptr && Domaines.use_count() == 1)
    Domaines->Vider();
  else
    Domaines = std::make_shared<TDomainesGenants>(Grille.PlacesParJour);
  DomaineTrouve = {};
}

std::uint32_t TContexteContraintesCours::PlaceCoursFils(const TCoursMoteur& c) const {
  TCoursMoteur pere;
  SourceCours->LireCours(c.CoursPere, pere);
  return pere.Place + c.Place;
}

bool TContexteContraintesCours::ChercherDomaineGenant(const TCoursMoteur& genant, const TRelationMoteur& relation) {
  DomaineTrouve = {};
  if (Domaines == nullptr) return false;
  DomaineTrouve = Domaines->Chercher({CleDomaineGenant(genant), relation.Genre, relation.Ressource});
  return !DomaineTrouve.empty();
}

void TContexteContraintesCours::LireFilsEvalue(std::vector<TFilsEvalue>& fils) {
  fils.clear();
  // These conditions mirror the choice at the end of EnregistrerUn: the list is filled exactly
  // when that method walks it. Change both together.
  if (GenreLien != ParentePere || (CoursEvalue.Homogeneite & HomogeneOccupation) != 0 ||
      (Indicateurs & Remplacement) != 0)
    return;
  for (std::uint32_t n : SourceCours->CoursFils(Element)) {
    TCoursMoteur e;
    if (SourceCours->LireCours(n, e)) fils.push_back({e.Duree, e.Place, e.Periode});
  }
}

void TContexteContraintesCours::EnregistrerDomaineGenant(std::uint32_t cours, const TRelationMoteur& relation,
                                                         bool calculPrepare) {
  std::vector<TFilsEvalue> fils;
  LireFilsEvalue(fils);
  Enregistrer(cours, relation, calculPrepare, nullptr, fils);
}

void TContexteContraintesCours::Enregistrer(std::uint32_t cours, const TRelationMoteur& relation, bool calculPrepare,
                                            const TCoursMoteur* lu, std::span<const TFilsEvalue> filsEvalue) {
  if (Domaines == nullptr) ReinitialiserDomainesGenants();
  // Nothing may call Nouveau on this table again before the Inserer below, or the wrong domain
  // would be filed.
  const std::span<TMotSemaines> domaine = Domaines->Nouveau();
  TRestauration<TContexteContraintesCours*> cellule(EtatEvaluation->ContexteEnregistrement, this);
  TCoursMoteur lecture;
  const bool trouve = lu != nullptr || SourceCours->LireCours(cours, lecture);
  if (trouve) {
    const TCoursMoteur& h = lu != nullptr ? *lu : lecture;
    bool parFils = false;
    // A father of non-homogeneous occupation is noted through those of its children that hold the
    // same resource, each at its own place and weeks.
    if (h.Parente == ParentePere && (h.Homogeneite & HomogeneOccupation) == 0) {
      for (std::uint32_t fils : SourceCours->CoursFils(cours)) {
        TCoursMoteur f;
        if (!SourceCours->LireCours(fils, f)) continue;
        bool tient = false;
        for (std::uint32_t r : SourceCours->RelationsDuCours(fils)) {
          TRelationMoteur rel;
          if (SourceCours->LireRelation(r, rel) && rel.Genre == relation.Genre && rel.Ressource == relation.Ressource) {
            tient = true;
            break;
          }
        }
        if (tient) EnregistrerUn(f, calculPrepare, filsEvalue, domaine);
        parFils = parFils || tient;
      }
    }
    // A resource of the father that none of its children holds is the father's own occupation.
    if (!parFils) EnregistrerUn(h, calculPrepare, filsEvalue, domaine);
  }
  // Filed even when nothing was noted, so an all-empty domain still counts as recorded. Lookups
  // find it only if `cours` is what CleDomaineGenant gives.
  Domaines->Inserer({cours, relation.Genre, relation.Ressource});
}

void TContexteContraintesCours::EnregistrerUn(const TCoursMoteur& h, bool calculPrepare,
                                              std::span<const TFilsEvalue> filsEvalue,
                                              std::span<TMotSemaines> domaine) {
  // In a replacement, a course that does not hold the evaluated resource adds nothing. With
  // calculPrepare, a part of the evaluated class whose mark is 2 also counts as holding it.
  if ((Indicateurs & Remplacement) != 0) {
    bool tient = false;
    for (std::uint32_t r : SourceCours->RelationsDuCours(h.Numero)) {
      TRelationMoteur rel;
      if (!SourceCours->LireRelation(r, rel)) continue;
      if (rel.Genre == GenreRessource && rel.Ressource == NumeroRessource) tient = true;
      if (calculPrepare && GenreRessource == GenreMoteurClasse && rel.Genre == GenreMoteurPartie &&
          SourceCours->ClasseDePartie(rel.Ressource) == NumeroRessource && SourceCours->MarqueCalcul(rel.Ressource) == 2)
        tient = true;
      if (tient) break;
    }
    if (!tient) return;
  }
  const std::int64_t pj = Grille.PlacesParJour;
  // The course's offset in its day, the same for each step noted.
  const std::int64_t decalage = PlaceCours(h) % Grille.PlacesParJour;
  const std::int64_t d = h.Duree;
  auto noter = [&](std::uint32_t duree, std::uint8_t periode, std::uint32_t debut) {
    // For an evaluated father in PeriodeSemaineAB, a child and a course with two different
    // periods, neither being PeriodeSemaineAB, do not meet.
    if (GenreLien == ParentePere && Periode == PeriodeSemaineAB && h.Periode != periode &&
        h.Periode != PeriodeSemaineAB && periode != PeriodeSemaineAB)
      return;
    // The places k from the first start that meets the course to its last place, taken within
    // the day's places from `debut`.
    const std::int64_t premier = std::max<std::int64_t>({0, decalage - duree + 1, debut});
    // With 10 places per day, a course at offset 3 lasting 2 and an evaluated length of 2 from
    // `debut` 0, k runs from 2 to 4. The bounds on `debut` keep k - debut within 0 to 9.
    const std::int64_t dernier = std::min<std::int64_t>(decalage + d - 1, debut + pj - 1);
    // The index is the evaluated course's own start: for a child placed 1 after its father, k = 2
    // marks start 1. Weeks are merged, as several children or courses may hinder the same start.
    for (std::int64_t k = premier; k <= dernier; ++k) domaine[static_cast<std::size_t>(k - debut)] |= h.DomaineCours;
  };
  if (GenreLien == ParentePere && (CoursEvalue.Homogeneite & HomogeneOccupation) == 0 &&
      (Indicateurs & Remplacement) == 0) {
    for (const TFilsEvalue& e : filsEvalue) noter(e.Duree, e.Periode, e.Place);
  } else {
    noter(Duree, Periode, 0);
  }
}

}  // namespace brevanor
