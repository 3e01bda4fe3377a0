#pragma once
// The common layer of the application object: the check of the resource module at start-up
// and the report of the checked objects' errors.
#include "app/application/ApplicationBases.h"

namespace brevanor {

class TBVbsSkinData;

class TApplicationCommuneBrevanor : public TApplicationVarnox {
  BV_CLASSE(TApplicationCommuneBrevanor)

 public:
  using TApplicationVarnox::TApplicationVarnox;
  // The parent's, then (at the first level) the resource module: when it cannot be loaded,
  // the message "Installation incorrecte : impossible de charger le module de ressources."
  // and the start-up fails with it.
  void Initialiser() override;
  // "Erreur Base de données" with the error's text.
  void SignalerErreurBase(IVerifiable* verifiable, TResultat* erreur) override;
  // The skin of the message windows: none here.
  virtual TBVbsSkinData* SkinMessages() const { return nullptr; }

 protected:
  virtual bool ModuleDeRessourcesDisponible() const;
};

}  // namespace brevanor
