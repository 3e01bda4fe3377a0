// The daily lists' listener of the week-by-week timetable.
#include "daily/windows/ListeAbsencesAbonne.h"

#include "app/application/DroitsConsultation.h"
#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "ui/kit/ApplicationKit.h"
#include "model/absences/PlacesAnnuelles.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Prepares a list's date chooser, carries timetable changes to a list and drives the course card.
// The layer's notices reach Demander, which queues a single call towards the context object; that
// call takes the accumulated Tout and hands it to the list's callback. The layer is given the
// subscriber's own pointer, so Desabonner has to run before the subscriber goes, as its destructor
// ensures.
TPeriodeDates PreparerChoixDatesListe(TFrameChoixDates& choix, TNetBase* base, double debut, double fin) {
  const TPlacesAnnuelles places(base);
  const double premier = places.DateDePlaceAnnuelle(0);
  // Annual places count from 0: with 10 places a week, the 52 weeks end at place 519.
  const double dernier = places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1);
  const TPeriodeDates bornes = PeriodeAbsencesAffichee(base);
  const double aujourdhui = base != nullptr && base->Contexte() != nullptr ? base->Contexte()->Maintenant() : premier;
  const TPeriodeDates periode = places.BornesSemaineCourante({debut, fin}, bornes.Debut, bornes.Fin, aujourdhui);
  choix.Initialiser(premier, dernier, bornes.Debut, bornes.Fin, periode.Debut, periode.Fin, PeriodesCalendriersChoixDates(base));
  choix.adjustSize();
  choix.move(0, 0);
  return periode;
}

TAbonneListeQuotidienne::TAbonneListeQuotidienne(QObject* contexte, std::function<void(bool tout)> actualiser)
    : Contexte(contexte), Actualiser(std::move(actualiser)) {}

TAbonneListeQuotidienne::~TAbonneListeQuotidienne() { Desabonner(); }

std::int32_t TAbonneListeQuotidienne::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IAbonneEmploiDuTempsParSemaine::IID || iid == IInterface::IID) {
    *obj = static_cast<IAbonneEmploiDuTempsParSemaine*>(this);
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

void TAbonneListeQuotidienne::Abonner(TNetBase* base) {
  // Leaves the former layer while its context and number are still known; a null base therefore
  // simply ends the subscription.
  Desabonner();
  if (base == nullptr || base->Contexte() == nullptr) return;
  ContexteBase = base->Contexte();
  NumeroBase = base->GetNumero();
  (void)TEmploiDuTempsParSemaine::Instance(*ContexteBase, NumeroBase).AjouterAbonne(this);
}

void TAbonneListeQuotidienne::Desabonner() {
  if (ContexteBase != nullptr) (void)TEmploiDuTempsParSemaine::Instance(*ContexteBase, NumeroBase).RetirerAbonne(this);
  ContexteBase = nullptr;
}

void TAbonneListeQuotidienne::Demander(bool tout) {
  // A later request for one row never lowers an earlier request for the whole list.
  Tout = Tout || tout;
  if (!Attente.Demander() || Contexte == nullptr) return;
  // The call is tied to Contexte, so Qt drops it if that object is destroyed first; the subscriber
  // itself must outlive a call still queued.
  QMetaObject::invokeMethod(
      Contexte.data(),
      [this] {
        if (!Attente.Executer()) return;
        // Taken and cleared before the callback, so that a whole-list request made during the
        // refresh is kept for the next one.
        const bool toute = Tout;
        Tout = false;
        if (Actualiser) Actualiser(toute);
      },
      Qt::QueuedConnection);
}

void MontrerFicheCoursListe(TNetBase* base, std::uint32_t cours, std::int32_t semaine) {
  if (EtatAffichages().Application == nullptr) return;
  TFicheCoursActualisee* carte = FicheCoursActualisee();
  if (carte == nullptr) return;
  if (cours == 0 || cours == static_cast<std::uint32_t>(-1)) {
    if (carte->isVisible() && carte->Base() == base) carte->Masquer();
    return;
  }
  carte->SetBase(base);
  TTableauIndices c;
  c.AjouterValeurs({cours});
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(semaine);
  carte->Afficher(c, semaines, nullptr);
}

}  // namespace brevanor

