/*
 * Keeps one pointer to the current application and another to the object that the factory made.
 * The factory returns the current object when there is one; otherwise it runs the maker set by the
 * program and enlists the holder class, whose finaliser frees the result. The typed accessors pass
 * through that factory too, so asking for a derived class can create the object.
 */
#include "app/application/InstanceApplication.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Comparaison.h"

namespace brevanor {

namespace {

TClasseApplication instanceClasse;
TApplicationBrevanor* instanceCourante = nullptr;  // not owned, but when made by the factory
TApplicationBrevanor* instanceFabriquee = nullptr;

template <class T>
T& instanceComme() {
  auto* a = dynamic_cast<T*>(&ApplicationCourante());
  if (a == nullptr) throw std::bad_cast();
  return *a;
}

}  // namespace

// The holder of the object the factory made: its class finaliser frees it.
class TInstanceApplicationBrevanor : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TInstanceApplicationBrevanor)

 public:
  static void Finaliser() {
    // The pointer is emptied before Free runs, so a second call, by hand or at finalisation, finds
    // nothing to free.
    if (TApplicationBrevanor* a = std::exchange(instanceFabriquee, nullptr)) a->Free();
  }
};

BV_DEFINIR_CLASSE_META(TInstanceApplicationBrevanor, TClasseFinalisable, TInstanceApplicationBrevanor::TMeta)

void DefinirClasseApplication(TClasseApplication classe) { instanceClasse = std::move(classe); }

TApplicationBrevanor* FabriqueInstanceApplication() {
  if (instanceCourante != nullptr) return instanceCourante;
  if (!instanceClasse) throw std::logic_error("Aucune classe d'application n'est définie");
  TApplicationBrevanor* a = instanceClasse();
  // instanceCourante is not set here: the root's constructor does that through InscrireApplication
  // while the maker runs.
  instanceFabriquee = a;
  TClasseFinalisable::Enregistrer(TInstanceApplicationBrevanor::ClasseStatique());
  return a;
}

void LibererInstanceApplication() { TInstanceApplicationBrevanor::Finaliser(); }

TApplicationBrevanor& ApplicationCourante() { return *FabriqueInstanceApplication(); }
TApplicationBrevanor* ApplicationExistante() { return instanceCourante; }

TApplicationVarnox& ApplicationVarnox() { return instanceComme<TApplicationVarnox>(); }
TApplicationCommuneBrevanor& ApplicationCommuneBrevanor() { return instanceComme<TApplicationCommuneBrevanor>(); }
TApplicationClientServeur& ApplicationClientServeur() { return instanceComme<TApplicationClientServeur>(); }

namespace detail {

void InscrireApplication(TApplicationBrevanor* application) {
  // The first application to register stays current; one built while it lives does not replace it.
  if (instanceCourante == nullptr) instanceCourante = application;
}

void RetirerApplication(TApplicationBrevanor* application) {
  // Comparing first lets a secondary application die without unseating the current one.
  if (instanceCourante == application) instanceCourante = nullptr;
  if (instanceFabriquee == application) instanceFabriquee = nullptr;
}

}  // namespace detail

}  // namespace brevanor
