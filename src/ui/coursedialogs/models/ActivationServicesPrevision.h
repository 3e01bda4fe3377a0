#pragma once
// The switch on and off of forecast class services: whether a change of activation of a group
// of services has anything to do (asking first when a deactivation would take services out of
// their alignment or remove their teacher), the change itself through the forecast model's
// deactivation order, and the question asked before a weighting change of an aligned service.
//
// The forecast model is reached through IServicesActivationPrevision (the product's wiring or a
// test's recording stand-in); the questions through IQuestionsActivation. The routines keep no
// state and name the services by number, so no current record is moved.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultat;

// What the routines read of a forecast service.
struct TServiceActivationPrev {
  bool EstPere = false;
  bool Desactive = false;
  std::uint32_t AlignementMatiere = 0;  // its subject alignment, 0 for none
};

struct IServicesActivationPrevision {
  virtual ~IServicesActivationPrevision() = default;
  // A forecast service (false when it does not exist).
  virtual bool Service(std::uint32_t service, TServiceActivationPrev& s) = 0;
  // Every sub-service of a father service, active or not, in index order.
  virtual std::vector<std::uint32_t> ServicesFils(std::uint32_t pere) = 0;
  // The forecast services of a subject alignment; those of every subject alignment of the
  // alignment it belongs to (the services of the alignment).
  virtual std::uint32_t NombreServicesAlignementMatiere(std::uint32_t alignementMatiere) = 0;
  virtual std::uint32_t NombreServicesAlignement(std::uint32_t alignementMatiere) = 0;
  // "TOrdreModifierDesactiveServicePrevisionnel" on the service with the new value, in mode 0;
  // its failure (nil on success), owned by the caller.
  [[nodiscard]] virtual TResultat* ModifierDesactive(std::uint32_t service, bool desactive) = 0;
};

struct IQuestionsActivation {
  virtual ~IQuestionsActivation() = default;
  // The program-wide switch for confirmation messages.
  virtual bool ConfirmationsActives() = 0;
  // A modal Yes/No question (an empty title: none); true for Yes.
  virtual bool Demander(const std::string& titre, const std::string& texte) = 0;
};

// The keys of the deactivation question (title, first line, second line).
struct TClesQuestionDesactivation {
  const char* Titre;
  const char* Ligne1;
  const char* Ligne2;
};
// By the aligned services (else the services with a teacher) and the size of the whole list.
TClesQuestionDesactivation ClesQuestionDesactivation(bool alignes, std::size_t nombre);

// The service (or, for a father, one of its sub-services) is aligned (its subject alignment holds
// more than one service) or has a teacher (it is alone in its subject alignment); avecProfesseur
// tells whether any had a teacher.
bool ServiceAligneOuAvecProfesseur(IServicesActivationPrevision& prevision, std::uint32_t service,
                                   bool& avecProfesseur);

// actif: the wanted state (true active). True when at least one father service of the list is
// to change and, when a question was asked, the answer was Yes.
bool ConfirmerActivationServices(IServicesActivationPrevision& prevision, IQuestionsActivation& questions,
                                 const std::vector<std::uint32_t>& services, bool actif);
// The deactivation order run on the father service when it is to change; true when it was run
// and succeeded.
bool ChangerActivationService(IServicesActivationPrevision& prevision, std::uint32_t service, bool actif);
// The services of a line switched together in one base transaction: all or none; true when
// every order run succeeded.
bool ChangerActivationServices(TNetBase* base, IServicesActivationPrevision& prevision,
                               const std::vector<std::uint32_t>& services, bool actif);
// The question (already translated) asked, whatever the confirmation switch, when the service
// belongs to an alignment; true when it does not or the answer was Yes.
bool ConfirmerSiServiceDansAlignement(IServicesActivationPrevision& prevision, IQuestionsActivation& questions,
                                      std::uint32_t service, const std::string& question);

}  // namespace brevanor
