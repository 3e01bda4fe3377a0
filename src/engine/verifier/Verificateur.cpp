#include "engine/verifier/Verificateur.h"

#include <algorithm>
#include <stdexcept>

#include "engine/verifier/UniteZonale.h"
#include "engine/verifier/Zones.h"

namespace brevanor {

namespace {

constexpr TypeDiagnostics verificateurPoids = TypeDiagnostics::Intervalle(33, 36);
constexpr TypeDiagnostics verificateurIndisponibilites =
    TypeDiagnostics::De({DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
                         DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours, DiagChoixSemaineCours,
                         DiagIndisponibiliteDureRessource, DiagPeriodeCloturee, DiagIndisponibiliteEtablissement});
constexpr TypeDiagnostics verificateurMaxima = TypeDiagnostics::Intervalle(4, 6);
constexpr TypeDiagnostics verificateurDemiPension =
    TypeDiagnostics::De({DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses});
constexpr TypeDiagnostics verificateurRetires = TypeDiagnostics::Intervalle(7, 11) | TypeDiagnostics::De({26, 27});

TPossede<TTableauIndices> verificateurListe() { return CreerPossede<TTableauIndices>(16); }

}  // namespace

TVEchec::TVEchec(TVerificateur* verificateur, TypeDiagnostics ensemble)
    : TVElementDeVerificateur(verificateur, genrev::Echecs),
      Ensemble(ensemble),
      EnsembleReduit(Reduire(ensemble)),
      TypeEchec(TypeDeEnsemble(ensemble)),
      Variante(verificateur != nullptr ? verificateur->Variante() : variantev::Aucune),
      Cours(verificateurListe()),
      Parties(verificateurListe()),
      RessourcesLiees(verificateurListe()),
      Contraintes(verificateurListe()),
      Matieres(verificateurListe()) {}

TVEchec::~TVEchec() = default;

TypeDiagnostics TVEchec::Reduire(TypeDiagnostics ensemble) { return ensemble - verificateurRetires; }

std::uint32_t TVEchec::TypeDeEnsemble(TypeDiagnostics e) {
  std::uint32_t t = e.Rencontre(verificateurPoids) ? 4u : 1u;
  if (e.Rencontre(verificateurIndisponibilites)) t += 2;
  if (e.Rencontre(verificateurMaxima)) t += 16;
  if (e.Contient(DiagDemiJourneeTravaillee)) t += 32;
  if (e.Contient(DiagPlageHoraireGarantie)) t += 64;
  if (e.Contient(DiagJoursEcourtesGarantis)) t += 128;
  if (e.Rencontre(verificateurDemiPension)) t += 256;
  if (e.Contient(DiagRecreation)) t += 512;
  return t;
}

void TVEchec::NoterCoursEchec(const TVListe& liste) {
  Cours->Vider();
  Parties->Vider();
  for (std::int32_t i = 0; i < liste.Nombre(); ++i) {
    const auto* c = static_cast<const TVCoursZonal*>(liste.Element(i));
    if (c == nullptr) continue;
    (void)Cours->Inserer(c->Numero);
    if (c->PartieClasse != 0) (void)Parties->Inserer(c->PartieClasse);
  }
}

bool TVEchec::EstCouvert(std::int32_t capaciteA, std::int32_t capaciteB) const {
  const std::int64_t a = std::int64_t{capaciteA} - Valeurs[0][0];
  const std::int64_t b = std::int64_t{capaciteB} - Valeurs[0][1];
  const std::int64_t h = Valeurs[0][2];
  const std::int64_t q = Valeurs[0][3];
  if (a < 0 || b < 0) return false;
  if (std::min(a, b) - h < 0) return false;
  return std::max<std::int64_t>(0, a - h) + std::max<std::int64_t>(0, b - h) - q >= 0;
}

TVerificateur::TVerificateur(std::uint32_t base) : TVElementDe(nullptr, genrev::Verificateur), NumeroBase(base) {}

TVerificateur::~TVerificateur() {
  // The failures and resources point at the zone sets: they go first.
  Echecs.Vider();
  PoolContraintes.Vider();
  PoolSalles.Vider();
  PoolProfesseurs.Vider();
  PoolClasses.Vider();
  PoolZones.Vider();
}

TVPool* TVerificateur::ListeDuGenre(std::int32_t genre) {
  switch (genre) {
    case genrev::Zones: return &PoolZones;
    case genrev::Classes: return &PoolClasses;
    case genrev::Professeurs: return &PoolProfesseurs;
    case genrev::Salles: return &PoolSalles;
    case genrev::Inutilise: return &PoolInutilise;
    case genrev::ContraintesMatiere: return &PoolContraintes;
    case genrev::Echecs: return &Echecs;
    default: return nullptr;
  }
}

bool TVerificateur::LireLimite(std::uint32_t diagnostic, std::int32_t, std::uint32_t& valeur, bool& active) {
  switch (diagnostic) {
    case DiagPoidsPedagogiquesJournee: valeur = Grille.PoidsJournee; break;
    case DiagPoidsPedagogiquesMatin: valeur = Grille.PoidsMatin; break;
    case DiagPoidsPedagogiquesSoir: valeur = Grille.PoidsApresMidi; break;
    default:
      valeur = 0xFFFFFFFFu;
      active = false;
      return false;
  }
  active = valeur != 0xFFFFFFFFu;
  return true;
}

void TVerificateur::AffecterRappels(TRappelProgression progression, TRappelInterruption interruption) {
  Progression = std::move(progression);
  Interruption = std::move(interruption);
}

bool TVerificateur::ParcourirRessources(std::uint8_t, std::uint8_t, std::uint32_t, TVerificateurAcces*) {
  throw std::runtime_error("TVerificateur.ParcourirRessources : le parcours des ressources n'est pas disponible");
}

bool TVerificateur::ParcourirCours(std::uint32_t, TVerificateurAcces*) {
  throw std::runtime_error("TVerificateur.ParcourirCours : le parcours des cours n'est pas disponible");
}

bool TVerificateur::TesterContraintes(TVTypeFrequenceDomaine&) {
  throw std::runtime_error("TVerificateur.TesterContraintes : la cascade des contraintes n'est pas disponible");
}

TVEchec* TVerificateur::DernierEchec() { return static_cast<TVEchec*>(ElementDuGenre(genrev::Echecs, -1)); }

std::unique_ptr<TVEchec> TVerificateur::ExtraireDernierEchec() {
  if (Echecs.Nombre() == 0) return nullptr;
  return std::unique_ptr<TVEchec>(static_cast<TVEchec*>(Echecs.Extraire(Echecs.Nombre() - 1).release()));
}

void TVerificateur::AjouterEchec(std::unique_ptr<TVEchec> echec) {
  std::unique_ptr<TVElementDe> e(std::move(echec));
  (void)AjouterAuGenre(genrev::Echecs, e);  // the verifier always keeps failures
}

void TVerificateur::OublierDernierEchec() {
  if (Echecs.Nombre() > 0) Echecs.Supprimer(Echecs.Nombre() - 1);
}

void TVerificateur::ConstruireZones(const TGrilleZones& grille) {
  Echecs.Vider();
  PoolZones.Vider();
  CreerElement<TVZones>(this)->Construire(grille);
  CreerElement<TVZonesMatiere>(this)->Construire(grille);
}

TVZones* TVerificateur::ZonesCourantes() {
  const std::int32_t position = VarianteCourante == variantev::ClassesMatieres ? -1 : 0;
  return static_cast<TVZones*>(ElementDuGenre(genrev::Zones, position));
}

bool TVerificateur::DepasseCapaciteMinimale(std::uint32_t duree) {
  const TVZones* z = ZonesCourantes();
  if (z == nullptr) return false;
  const std::uint32_t c = z->PlusPetiteCapacite();
  return c != 0 && c < duree;
}

std::int32_t TVerificateur::DemiJourneesOuvreesRestantes(std::int32_t n) const {
  const std::int32_t w = Grille.DemiJourneesTravaillees;
  if (n == 0) return w;
  const std::int32_t d = std::max(0, w - 2 * Grille.JourneesTravaillees);
  if (d < n) n = 2 * n - d;
  return n > w ? 0 : w - n;
}

void TVerificateur::SignalerProgressionVerification(std::int32_t p) const {
  if (!Progression) return;
  if (VarianteCourante != variantev::Aucune && p < 100 && NombreElements > 0 && CurseurParcours >= 0 &&
      CurseurParcours < NombreElements) {
    Progression((CurseurParcours + 1) * 100 / NombreElements);
    return;
  }
  Progression(p);
}

}  // namespace brevanor
