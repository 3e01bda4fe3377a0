#pragma once
// The one application object of the program: made on first use from the application class
// the program sets, freed when the modules are finalised. An application made by hand (a
// test's) is the current one while it lives, when no other is.
#include <functional>

namespace brevanor {

class TApplicationBrevanor;
class TApplicationVarnox;
class TApplicationCommuneBrevanor;
class TApplicationClientServeur;

// The application class: what makes the object (through the two-phase construction).
using TClasseApplication = std::function<TApplicationBrevanor*()>;
void DefinirClasseApplication(TClasseApplication classe);

// The application object: the current one, else a new one of the application class, kept
// and freed at the modules' finalisation. Raises when there is none and no class is set.
TApplicationBrevanor* FabriqueInstanceApplication();
TApplicationBrevanor& ApplicationCourante();
// Frees the object the factory made (the modules' finalisation does it otherwise).
void LibererInstanceApplication();
// The current application, or nil; never makes one.
TApplicationBrevanor* ApplicationExistante();

// The current application as a class of the chain; raises std::bad_cast when it is not one.
TApplicationVarnox& ApplicationVarnox();
TApplicationCommuneBrevanor& ApplicationCommuneBrevanor();
TApplicationClientServeur& ApplicationClientServeur();

namespace detail {
// Kept by the root's constructor and destructor.
void InscrireApplication(TApplicationBrevanor* application);
void RetirerApplication(TApplicationBrevanor* application);
}  // namespace detail

}  // namespace brevanor
