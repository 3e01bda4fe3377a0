#include "model/orders/CoursFrequences.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The statuses of the courses that hold their resources on the weeks of their frequency; a
// cancelled course is only the mark of the course it stands for.
bool frequencesStatutSuivi(std::uint8_t statut) {
  return statut == SC_EnseignementNormal || statut == SC_Remplacement || statut == SC_Permanence;
}

class TCoursFrequencesBase final : public ICoursFrequences {
 public:
  TCoursFrequencesBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  void AmenerCoursAuxSemaines(std::uint8_t periode, const TypeDomaineHebdomadaire& semaines) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
    TAccesEmploiDuTemps* acces = table != nullptr ? TAccesEmploiDuTemps::Instance(Contexte, Numero) : nullptr;
    if (acces == nullptr) return;
    std::vector<std::uint32_t> amenes, deposes;
    for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
      TypeCours c;
      if (!TCours::Lire(base, n, c) || c.Periode != periode || !frequencesStatutSuivi(c.StatutCours) ||
          c.DomaineCours.EstVide())
        continue;
      const TypeDomaineHebdomadaire nouvelles = c.DomainePotentiel & semaines;
      if (nouvelles.EstVide()) {
        const std::uint32_t cible = c.Parente == PC_CoursFils ? c.CoursPere : n;
        if (std::find(deposes.begin(), deposes.end(), cible) == deposes.end()) deposes.push_back(cible);
      } else if (nouvelles != c.DomaineCours) {
        amenes.push_back(n);
      }
    }
    {
      TPositionGardee position(table);
      for (std::uint32_t n : amenes) {
        if (!table->AllerA(n)) continue;
        auto* article = reinterpret_cast<TypeCours*>(table->Article());
        article->DomaineCours = article->DomainePotentiel & semaines;
        Liberer(acces->EnregistrerCoursCourant());
      }
    }
    IServicesMoteur* moteur = ServicesMoteur(Contexte, Numero);
    if (moteur != nullptr)
      for (std::uint32_t cible : deposes)
        if (TCours::Existe(base, cible)) moteur->DeposerCoursSurDomaine(cible, TypeDomaineHebdomadaire::AnneeEntiere(), false);
    if (amenes.empty() && (deposes.empty() || moteur == nullptr)) return;
    AjouterToutesRessourcesAMettreAJour(Contexte, Numero);
    if (moteur != nullptr) moteur->RecalculerOccupationAnnuelle(false);
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

using TCoursFrequencesEtat = TEtatsParBase<std::unique_ptr<TCoursFrequencesBase>>;
const char coursFrequencesCle = 0;

}  // namespace

void InstallerCoursFrequencesBase(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  InstallerServiceParBase(TCoursFrequencesEtat::Obtenir(contexte, &coursFrequencesCle, numero),
                          ServicesParametres(contexte, numero).CoursFrequences, contexte, numero);
}

}  // namespace brevanor
