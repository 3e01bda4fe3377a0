/*
 * Keeps the program's single persistent base between the start and the stop of its module. The
 * base's construction registers an interlocutor type, then makes an interlocutor of that type with
 * no connection and installs it as the default.
 */
#include "app/persistence/BasePersistanteZOK.h"

#include <array>

namespace brevanor {

BV_DEFINIR_CLASSE_META(TTypeInterlocuteurBase, TTypeInterlocuteur, TTypeInterlocuteurBase::TMeta,
                       ITransactionInterlocuteur)
BV_DEFINIR_CLASSE(TInterlocuteurBase, TInterlocuteurReseau)
BV_DEFINIR_CLASSE(TBasePersistanteZOK, TBasePersistante)

TInterlocuteurBase::TInterlocuteurBase(TTypeInterlocuteur* type, TBasePersistanteZOK* base, TObject* connexion)
    : TInterlocuteurReseau(type, connexion), Base(base) {
  auto* io = dynamic_cast<TObjetInterfacable*>(connexion);
  // A null connection also ends here as false, since dynamic_cast of null gives null; the default
  // interlocutor, built with nullptr, therefore takes the local behaviour.
  const bool reseau = io != nullptr && io->Comme<IInterlocuteurReseau>() != nullptr;
  Comportement = reseau ? static_cast<TComportement>(&TComportementEnvoiRequete::ClasseStatique())
                        : static_cast<TComportement>(&TComportementLocal::ClasseStatique());
}

void TBasePersistanteZOK::Construire() {
  TBasePersistante::Construire();
  TTypeInterlocuteur* type = EnregistrerTypeInterlocuteur(TTypeInterlocuteurBase::ClasseStatique());
  Interlocuteur = Creer<TInterlocuteurBase>(type, this, nullptr);
  TGestionnaireTypesInterlocuteur::DefinirInterlocuteurParDefaut(Interlocuteur);
}

namespace {

TBasePersistanteZOK* basePersistante = nullptr;

void InitialiserBasePersistante() {
  EnregistrerClasse(TBasePersistanteZOK::ClasseStatique());
  // A second start keeps the existing instance, so pointers already obtained through
  // BasePersistante() stay valid.
  if (basePersistante == nullptr) basePersistante = Creer<TBasePersistanteZOK>();
}

void FinaliserBasePersistante() { LibererEtNil(basePersistante); }

constexpr std::array<TModule, 1> modules{{{"BasePersistanteZOK", &InitialiserBasePersistante,
                                           &FinaliserBasePersistante}}};

}  // namespace

std::span<const TModule> ModulesPersistance() { return modules; }
TBasePersistanteZOK* BasePersistante() { return basePersistante; }

}  // namespace brevanor
