#include "app/application/TacheCalcul.h"

#include <charconv>
#include <cstdio>

#include "core/objets/ObjetInterfacable.h"
#include "core/services/Resultat.h"
#include "engine/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/RaisonsEchec.h"
#include "model/Cours.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The follow-up of a run without window: it stops the run once the time limit is reached on
// the context's steady clock (no limit: never), and answers every other call by doing nothing.
class TSuiviCalculSansFenetre : public TObjetInterfacable, public ISuiviCalculPlacement, public IProgressionPlacement {
  BV_CLASSE(TSuiviCalculSansFenetre)

 public:
  TSuiviCalculSansFenetre() : TObjetInterfacable(nullptr, false) {}
  TSuiviCalculSansFenetre(TContexteApplication* contexte, std::uint64_t limite)
      : TObjetInterfacable(nullptr, false),
        Contexte(contexte),
        Debut(contexte->MillisecondesStables()),
        Limite(limite) {}
  bool EstInterrompu() override {
    if (!Interrompu && Contexte != nullptr && Limite != 0)
      Interrompu = Contexte->MillisecondesStables() - Debut >= Limite;
    return Interrompu;
  }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t, bool) override {}
  void ActualiserAvancement() override {}
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void SignalerTentative(std::uint32_t, std::uint32_t) override {}
  void SignalerCompteurs(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override {}
  void SignalerCoursTraite() override {}

  bool Interrompu = false;

 private:
  TContexteApplication* Contexte = nullptr;
  std::uint64_t Debut = 0;
  std::uint64_t Limite = 0;
};

void tacheCalculParcourir(TResultat* r, std::ostream& o, int profondeur) {
  if (r == nullptr) return;
  const std::string m = r->Message();
  if (!m.empty()) o << std::string(static_cast<std::size_t>(profondeur) * 2, ' ') << m << '\n';
  for (std::int32_t i = 0; i < r->NombreResultats(); ++i) tacheCalculParcourir(r->Resultat(i), o, profondeur + 1);
}

bool tacheCalculNombre(std::string_view texte, std::uint64_t& valeur) {
  const char* fin = texte.data() + texte.size();
  const auto [p, ec] = std::from_chars(texte.data(), fin, valeur);
  return ec == std::errc() && p == fin && !texte.empty();
}

// Runs the placement on the whole base and prints its figures.
void tacheCalculPlacer(TContexteApplication& contexte, TNetBase* base, const TOptionsTacheCalcul& options,
                       std::ostream& sortie) {
  ExtraireTousLesCours(contexte, 0);
  TSuiviCalculSansFenetre suivi(&contexte, options.LimiteMillisecondes);
  const std::uint64_t debut = contexte.MillisecondesStables();
  LancerPlacementAutomatique(contexte, 0, &suivi, options.Resoluteur ? OPA_ResoluteurIntegre : 0);
  const std::uint64_t duree = contexte.MillisecondesStables() - debut;

  TCompteursEtatsCours compteurs;
  CompterEtatsCours(base, compteurs);
  const std::uint32_t places = compteurs.Tous[EC_Impose] + compteurs.Tous[EC_ToujoursPose] + compteurs.Tous[EC_Pose];
  sortie << "Cours placés : " << places << '/' << compteurs.Total << '\n';
  {
    TPiloteCalcul pilote(contexte, 0);
    for (const std::uint8_t etat : {EC_EnEchec, EC_NonPlace})
      for (const std::uint32_t n : pilote.CoursDansLEtat(etat)) {
        TypeCours c;
        if (!TCours::Lire(base, n, c)) continue;
        sortie << "  cours " << n << " : "
               << (etat == EC_EnEchec ? TexteRaisonEchec(c.RaisonEchec) : std::string("non placé")) << '\n';
      }
  }
  char secondes[32];
  std::snprintf(secondes, sizeof secondes, "%.3f", static_cast<double>(duree) / 1000.0);
  sortie << "Durée : " << secondes << " s" << (suivi.Interrompu ? " (limite atteinte)" : "") << '\n';
}

}  // namespace

BV_DEFINIR_CLASSE(TSuiviCalculSansFenetre, TObjetInterfacable, ISuiviCalculPlacement, IProgressionPlacement,
                  IInterruptible)

bool LireOptionsTacheCalcul(const std::vector<std::string>& options, TOptionsTacheCalcul& lues, std::string& erreur) {
  lues = {};
  constexpr std::string_view limite = "--limite=";
  // A week at most, as for the optimiser's durations.
  constexpr std::uint64_t limiteMax = 7ull * 24 * 3600;
  for (const std::string& o : options) {
    std::uint64_t secondes = 0;
    if (o == "--resoluteur") {
      lues.Resoluteur = true;
    } else if (o == "--sans-enregistrer") {
      lues.Enregistrer = false;
    } else if (o.rfind(limite, 0) == 0 && tacheCalculNombre(std::string_view(o).substr(limite.size()), secondes) &&
               secondes <= limiteMax) {
      lues.LimiteMillisecondes = secondes * 1000;
    } else {
      erreur = o;
      return false;
    }
  }
  return true;
}

int ExecuterTacheCalcul(TContexteApplication& contexte, const std::string& fichier, const TOptionsTacheCalcul& options,
                        std::ostream& sortie, std::ostream& erreurs) {
  TNetBase* base = contexte.BaseParNumero(0);
  base->OuvrirBase(fichier, {GOF_LectureEcriture}, nullptr);
  const std::uint8_t mode = base->GetModeOuverture();
  if (mode != GOF_LectureEcriture && mode != GOF_LectureEcritureExclusive) {
    erreurs << "Base ouverte en lecture seule : calcul impossible sur " << fichier << '\n';
    return 1;
  }
  contexte.DefinirNumeroBaseCourante(0);
  std::string erreur;
  if (InstallerMoteurBase(contexte, 0, &erreur) == nullptr) {
    erreurs << erreur << '\n';
    return 1;
  }
  {
    // The engine is taken back from the base on every path, before the save.
    const TALaSortie liberer([&] { LibererMoteurBase(contexte, 0); });
    tacheCalculPlacer(contexte, base, options, sortie);
  }
  if (!options.Enregistrer) return 0;
  if (TResultat* r = base->Enregistrer()) {
    tacheCalculParcourir(r, erreurs, 0);
    return 1;
  }
  return 0;
}

}  // namespace brevanor
