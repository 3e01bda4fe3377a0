// The daily lists' listener of the week-by-week timetable.
#include "daily/windows/ListeAbsencesAbonne.h"

#include "netbase/NetBase.h"

namespace brevanor {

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
  Tout = Tout || tout;
  if (!Attente.Demander() || Contexte == nullptr) return;
  QMetaObject::invokeMethod(
      Contexte.data(),
      [this] {
        if (!Attente.Executer()) return;
        const bool toute = Tout;
        Tout = false;
        if (Actualiser) Actualiser(toute);
      },
      Qt::QueuedConnection);
}

}  // namespace brevanor
