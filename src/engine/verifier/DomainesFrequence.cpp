/*
 * Checks whether the courses of a resource fit the weeks of one week type. CreerDomaines computes
 * the occupied week and makes a frequency domain, then ControlerDomaines has that domain gather
 * courses, hours and grids from the resource and submits them to the zones and the verifier. A
 * domain starts from the week held by its week type, so CreerDomaines has to run before
 * ControlerDomaines. A domain that fails stays filled with the cursor on it, because RemplirEchec
 * reads both to describe the failure.
 */
#include "engine/verifier/DomainesFrequence.h"

#include <map>

#include "containers/Tas.h"
#include "engine/verifier/LimitesGroupe.h"
#include "engine/verifier/UniteZonale.h"
#include "engine/verifier/Verificateur.h"

namespace brevanor {

TVerificateur* TVRessourceDomaines::Verificateur() const { return ProprietaireDe<TVerificateur>(); }

std::uint32_t TVRessourceDomaines::NombrePlacesSemaine() const {
  const TVerificateur* v = Verificateur();
  return v != nullptr ? v->Parametres().GrilleMoteur.Dimensions.NombrePlaces : 0;
}

TVTypeDomaine::TVTypeDomaine(TVRessourceDomaines* ressource, const TypeDomaineHebdomadaire& semaines)
    : TVElementDeRessource(ressource, genrev::TypesDomaine), SemainesT(semaines) {
  InitialiserSemaineSimple(SemaineT, ressource != nullptr ? ressource->NombrePlacesSemaine() : 0);
}

TVTypeDomaine::~TVTypeDomaine() = default;

TVPool* TVTypeDomaine::ListeDuGenre(std::int32_t genre) {
  return genre == genrev::FrequencesDomaine ? &Domaines : nullptr;
}

bool TVTypeDomaine::CreerDomaines() {
  ViderDomaines();
  TVRessourceDomaines* r = Ressource();
  // Has to come before any domain is filled: TVTypeFrequenceDomaine::Vider copies SemaineT into
  // the domain's first grid.
  r->OccupationAnnuelle(SemainesT, SemaineT);
  if (!r->AUneFrequence()) return false;
  (void)CreerElement<TVTypeFrequenceDomaine>(this, std::uint8_t{2});
  return true;
}

bool TVTypeDomaine::ControlerDomaines() {
  Curseur = -1;
  TVElementDe* e = nullptr;
  while (ElementSuivant(genrev::FrequencesDomaine, Curseur, e)) {
    auto* d = static_cast<TVTypeFrequenceDomaine*>(e);
    // A domain without courses passes unchecked. On a failed check the return skips Vider, so
    // lists and counters are still there for RemplirEchec.
    if (d->Remplir() && !d->Controler()) return false;
    d->Vider();
  }
  return true;
}

void TVTypeDomaine::ViderDomaines() {
  Domaines.Vider();
  Curseur = -1;
}

TVTypeFrequenceDomaine* TVTypeDomaine::DomaineCourant() {
  // A walk that reaches its end puts the cursor back to -1, so null here also means that no domain
  // failed.
  if (Curseur < 0 || Curseur >= Domaines.Nombre()) return nullptr;
  return static_cast<TVTypeFrequenceDomaine*>(Domaines.Element(Curseur));
}

void TVTypeDomaine::RemplirEchecType(TVEchec& echec) {
  echec.Domaine = SemainesT;
  echec.PositionFrequence = Curseur;
  Ressource()->RemplirEchec(echec);
}

TVTypeFrequenceDomaine::TVTypeFrequenceDomaine(TVTypeDomaine* type, std::uint8_t frequence)
    : TVElementDeDomaine(type, genrev::FrequencesDomaine), FrequenceD(frequence) {
  const std::uint32_t n = type != nullptr && type->Ressource() != nullptr ? type->Ressource()->NombrePlacesSemaine() : 0;
  for (auto& g : Grilles) InitialiserSemaineSimple(g, n);
}

TVTypeFrequenceDomaine::~TVTypeFrequenceDomaine() = default;

bool TVTypeFrequenceDomaine::LireLimite(std::uint32_t, std::int32_t, std::uint32_t&, bool& active) {
  active = false;
  return false;
}

void TVTypeFrequenceDomaine::Vider() {
  Listes[0].Vider();
  Listes[1].Vider();
  // The other two grids are not reset here; Remplir rebuilds them when some course counts.
  TypeDomaine()->CopierSemaine(Grilles[0]);
  for (auto& r : Compteurs)
    for (auto& c : r) c = 0;
}

std::uint32_t TVTypeFrequenceDomaine::DemandeTotale(std::int32_t ligne) const {
  const auto& c = Compteurs[ligne == 1 ? 1 : 0];
  // Frequency 2 is added twice because its hours fall in both weeks: 3 steps at frequency 0 and 4
  // at frequency 2 give 3 + 4 + 4 = 11.
  return c[0] + c[1] + c[2] + c[3] + c[2];
}

std::uint32_t TVTypeFrequenceDomaine::CapaciteRessource() const { return Ressource()->Capacite(); }

bool TVTypeFrequenceDomaine::LimiteRessource(std::uint32_t diagnostic, std::int32_t sousIndice,
                                             std::uint32_t& valeur) const {
  bool active = false;
  (void)Ressource()->LireLimite(diagnostic, sousIndice, valeur, active);
  return active;
}

bool TVTypeFrequenceDomaine::LireLimitesGroupe(std::int32_t groupe, TypeDiagnostics& ensemble, TLimitesZone& limites) {
  return brevanor::LireLimitesGroupe(*Ressource(), groupe, ensemble, limites);
}

void TVTypeFrequenceDomaine::AjouterCours(std::int32_t ligne, TVCoursZonal* c) {
  (void)Listes[ligne].Ajouter(c);
  // The counters have four columns; a course of a higher frequency stays in the list but adds no
  // hours.
  if (c->Frequence < 4) Compteurs[ligne][c->Frequence] += c->Duree;
}

bool TVTypeFrequenceDomaine::Remplir() {
  Vider();
  TVRessourceDomaines* r = Ressource();
  const TypeDomaineHebdomadaire w = TypeDomaine()->Semaines();
  std::map<std::uint32_t, std::vector<TVCoursZonal*>> parParties;
  TVElementDe* e = nullptr;
  std::int32_t curseur = -1;
  while (r->ElementSuivant(genrev::Cours, curseur, e)) {
    auto* c = static_cast<TVCoursZonal*>(e);
    if (!r->CoursConcerne(*c) || (c->Semaines & w).EstVide() || c->Duree == 0) continue;
    // Courses of a class part are set aside: parts may run side by side, so
    // MeilleurCumulPartiesLiees chooses below which of them count.
    if (c->PartieClasse != 0) {
      parParties[c->PartieClasse].push_back(c);
      continue;
    }
    (void)Listes[0].Ajouter(c);
    if (c->Frequence < 4) {
      Compteurs[0][c->Frequence] += c->Duree;
      Compteurs[1][c->Frequence] += c->Duree;
    }
  }
  // Both lists start with the same whole-class courses. This copy comes before the parts are
  // added, since the two rows may retain different parts.
  for (std::int32_t i = 0; i < Listes[0].Nombre(); ++i) (void)Listes[1].Ajouter(Listes[0].Element(i));
  if (!parParties.empty()) {
    for (std::int32_t ligne = 0; ligne < 2; ++ligne) {
      TTas tas(true);
      for (const auto& [partie, cours] : parParties) {
        std::uint32_t total = 0;
        for (const TVCoursZonal* c : cours) {
          const std::uint32_t d = ligne == 0 ? c->Duree : c->DureePonderee();
          // The total is over two weeks: a part with 4 steps at frequency 2 and 3 at frequency 1
          // weighs 2 * 4 + 3 = 11.
          total += c->Frequence == 2 ? 2 * d : d;
        }
        if (total > 0) tas.Ajouter(static_cast<std::int32_t>(total), partie);
      }
      std::vector<std::uint32_t> parties;
      if (r->MeilleurCumulPartiesLiees(tas, parties) != 0) {
        for (std::uint32_t p : parties) {
          auto it = parParties.find(p);
          if (it == parParties.end()) continue;
          for (TVCoursZonal* c : it->second) AjouterCours(ligne, c);
        }
      }
    }
  }
  if (Listes[0].Nombre() > 0) {
    r->PreparerListeCours(Listes[0]);
    // The related occupation has to be in grid 0 before grid 2 is copied from it, or the union
    // would lack it.
    r->AjouterOccupationLiee(Grilles[0], w);
    r->RegrouperCoursMemePere(Listes[0], Listes[1]);
    Listes[0].Trier(1, nullptr);
    Listes[1].Trier(33, nullptr);
    GrilleCoursRefuses(w, Listes[0], Grilles[1]);
    Grilles[2] = Grilles[0];
    for (std::size_t s = 0; s < 2; ++s) {
      auto& union_ = Grilles[2][s];
      const auto& refus = Grilles[1][s];
      // Keeps the occupation's own bits and adds just the indicator bits of the refused places.
      for (std::size_t p = 0; p < union_.size() && p < refus.size(); ++p) union_[p] |= refus[p] & MasqueIndicateursCase;
    }
  }
  return Listes[0].Nombre() > 0;
}

void TVTypeFrequenceDomaine::GrilleCoursRefuses(const TypeDomaineHebdomadaire& semaines, const TVListe& liste,
                                                TypeZOKRessource& grille) {
  TVRessourceDomaines* r = Ressource();
  const std::uint32_t n = r->NombrePlacesSemaine();
  ViderSemaineSimple(grille, n);
  TypeZOKRessource semaine;
  InitialiserSemaineSimple(semaine, n);
  // The first course sets the grid and later ones are ANDed into it, so a place stays flagged only
  // if the whole list refuses it. Starting from the cleared grid would give 0 everywhere. Null
  // entries do not use up the first turn.
  bool premier = true;
  for (std::int32_t i = 0; i < liste.Nombre(); ++i) {
    const auto* c = static_cast<const TVCoursZonal*>(liste.Element(i));
    if (c == nullptr) continue;
    ViderSemaineSimple(semaine, n);
    r->SemaineIndisponibilitesCours(*c, semaines, semaine);
    for (std::uint32_t p = 0; p < n; ++p) {
      // Just week 0 of the course's grid is read; the result is written to both weeks.
      const std::uint32_t cellule = p < semaine[0].size() ? semaine[0][p] : 0;
      std::uint32_t v = (cellule & (CaseDispoGenre0 | CaseDispoGenre2)) != 0 ? CaseRefuseeDomaine : 0;
      if (!premier) v &= grille[0][p];
      grille[0][p] = v;
      grille[1][p] = v;
    }
    premier = false;
  }
}

bool TVTypeFrequenceDomaine::Controler() {
  TVerificateur* v = Ressource()->Verificateur();
  TVZones* z = v != nullptr ? v->ZonesCourantes() : nullptr;
  // The zones are prepared from this domain's grids before the constraints are tested. Without a
  // verifier or zones the answer is false, which ControlerDomaines treats as a failure.
  if (z == nullptr || !z->Preparer(*this)) return false;
  return v->TesterContraintes(*this);
}

void TVTypeFrequenceDomaine::RemplirEchec(TVEchec& echec) {
  // Diagnostics 33 to 36 select row 1, so the hours and the noted courses come from the same row.
  const std::int32_t k = echec.EnsembleReduit.Rencontre(TypeDiagnostics::Intervalle(33, 36)) ? 1 : 0;
  echec.HeuresEnJeu = DemandeTotale(k);
  for (std::int32_t f = 0; f < 4; ++f) echec.FixerBesoinEchec(f, Demande(k, f));
  echec.Frequence = FrequenceD;
  echec.NoterCoursEchec(Listes[k]);
  TypeDomaine()->RemplirEchecType(echec);
}

std::uint32_t TVTypeFrequenceDomaine::Drapeaux(std::int32_t classe, std::int32_t semaine, std::uint32_t place) const {
  // Classes count from 1 and grids from 0; anything out of range reads as no flag.
  if (classe < 1 || classe > 3 || semaine < 0 || semaine > 1) return 0;
  const auto& t = Grilles[classe - 1][static_cast<std::size_t>(semaine)];
  return place < t.size() ? t[place] & MasqueIndicateursCase : 0;
}

bool TVTypeFrequenceDomaine::DansDemiJourneeLibre(std::uint32_t place) const {
  const TVerificateur* v = Ressource()->Verificateur();
  return v != nullptr && PlaceDansDemiJourneeLibre(v->Parametres().GrilleMoteur, place);
}

}  // namespace brevanor
