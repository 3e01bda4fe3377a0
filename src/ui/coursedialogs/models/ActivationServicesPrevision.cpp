/*
 * Answers and applies the switching of father services through the forecast model interface,
 * keeping nothing between calls. ConfirmerActivationServices only reads and asks;
 * ChangerActivationServices then runs the orders, so a caller wanting the question calls the first
 * and goes on only when it returns true. Both re-read each service and share one test for work to
 * do, so services already in the wanted state drop out in the same way. The alignment tests look
 * through a father to its sub-services.
 */
#include "ui/coursedialogs/models/ActivationServicesPrevision.h"

#include "core/objects/Classe.h"
#include "kernel/Traduire.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The services the test looks at: the sub-services of a father, else the service itself.
std::vector<std::uint32_t> aspRegardes(IServicesActivationPrevision& prevision, std::uint32_t service,
                                       const TServiceActivationPrev& s) {
  // A father's own alignment is not looked at; a father without sub-services gives an empty list,
  // so the callers' loops find nothing.
  return s.EstPere ? prevision.ServicesFils(service) : std::vector<std::uint32_t>{service};
}

}  // namespace

TClesQuestionDesactivation ClesQuestionDesactivation(bool alignes, std::size_t nombre) {
  // An empty list takes the singular keys too: 0 and 1 give the one-service wording, 2 the plural.
  const bool un = nombre <= 1;
  if (alignes)
    return un ? TClesQuestionDesactivation{"FicServiceClassePRVAttentionServiceDansAlignement",
                                           "FicServiceClassePRVEnDesactivantCeService",
                                           "FicServiceClassePRVConfirmezVousDesactivationDuService"}
              : TClesQuestionDesactivation{"FicServiceClassePRVAttentionServicesDansAlignement",
                                           "FicServiceClassePRVEnDesactivantCesServices",
                                           "FicServiceClassePRVConfirmezVousDesactivationDesServices"};
  return un ? TClesQuestionDesactivation{"FicServiceClassePRVAttentionServiceAvecProfesseur",
                                         "FicServiceClassePRVEnDesactivantCeServiceEnleverProf",
                                         "FicServiceClassePRVConfirmezVousDesactivationDuService"}
            : TClesQuestionDesactivation{"FicServiceClassePRVAttentionServicesAvecProfesseur",
                                         "FicServiceClassePRVEnDesactivantCesServicesEnleverProf",
                                         "FicServiceClassePRVConfirmezVousDesactivationDesServices"};
}

bool ServiceAligneOuAvecProfesseur(IServicesActivationPrevision& prevision, std::uint32_t service,
                                   bool& avecProfesseur) {
  // Set before the early return, so the caller's flag is defined even when the service does not
  // exist.
  avecProfesseur = false;
  TServiceActivationPrev s;
  if (!prevision.Service(service, s)) return false;
  bool trouve = false;
  for (const std::uint32_t n : aspRegardes(prevision, service, s)) {
    TServiceActivationPrev f;
    if (!prevision.Service(n, f) || f.AlignementMatiere == 0) continue;
    const std::uint32_t nombre = prevision.NombreServicesAlignementMatiere(f.AlignementMatiere);
    // Sub-services in alignments of 3 and 1 services give true with avecProfesseur set; 3 alone
    // gives true with it unset. A count of 0 gives neither. The loop does not stop at the first
    // match, because a later sub-service may still set the flag.
    if (nombre > 1) {
      trouve = true;
    } else if (nombre == 1) {
      trouve = true;
      avecProfesseur = true;
    }
  }
  return trouve;
}

bool ConfirmerActivationServices(IServicesActivationPrevision& prevision, IQuestionsActivation& questions,
                                 const std::vector<std::uint32_t>& services, bool actif) {
  bool resultat = false;
  std::vector<std::uint32_t> alignes, avecProfesseur;
  for (const std::uint32_t n : services) {
    TServiceActivationPrev s;
    // Desactive is the opposite of the wanted state, so equality means a change is due: an active
    // service (Desactive false) with actif false passes, while with actif true it is skipped.
    if (!prevision.Service(n, s) || !s.EstPere || s.Desactive != actif) continue;
    resultat = true;
    bool professeur = false;
    // Only deactivations are sorted; when activating, both lists stay empty and no question
    // follows. A father with both kinds of sub-service goes into avecProfesseur only.
    if (!s.Desactive && ServiceAligneOuAvecProfesseur(prevision, n, professeur))
      (professeur ? avecProfesseur : alignes).push_back(n);
  }
  if (!resultat || (alignes.empty() && avecProfesseur.empty()) || !questions.ConfirmationsActives())
    return resultat;
  // One aligned service is enough for the alignment wording, even if others have a teacher. The
  // number comes from the whole list: 3 services of which 1 is aligned still give the plural.
  const TClesQuestionDesactivation cles = ClesQuestionDesactivation(!alignes.empty(), services.size());
  return questions.Demander(TraduireOuCle(cles.Titre),
                            TraduireOuCle(cles.Ligne1) + "\r\n" + TraduireOuCle(cles.Ligne2));
}

bool ChangerActivationService(IServicesActivationPrevision& prevision, std::uint32_t service, bool actif) {
  TServiceActivationPrev s;
  if (!prevision.Service(service, s) || !s.EstPere || s.Desactive != actif) return false;
  TResultat* r = prevision.ModifierDesactive(service, !actif);
  // The outcome is taken before the release, since the failure object belongs to this function and
  // must not be read afterwards.
  const bool reussi = r == nullptr;
  Liberer(r);
  return reussi;
}

bool ChangerActivationServices(TNetBase* base, IServicesActivationPrevision& prevision,
                               const std::vector<std::uint32_t>& services, bool actif) {
  return EssayerDansTransaction(base, [&] {
    for (const std::uint32_t n : services) {
      TServiceActivationPrev s;
      // Skipped here because ChangerActivationService returns false for a service with nothing to
      // change, which would end the whole transaction as a failure.
      if (!prevision.Service(n, s) || !s.EstPere || s.Desactive != actif) continue;  // nothing to do
      if (!ChangerActivationService(prevision, n, actif)) return false;
    }
    return true;
  });
}

bool ConfirmerSiServiceDansAlignement(IServicesActivationPrevision& prevision, IQuestionsActivation& questions,
                                      std::uint32_t service, const std::string& question) {
  TServiceActivationPrev s;
  // An unknown service raises no question and does not hold the caller back.
  if (!prevision.Service(service, s)) return true;
  std::uint32_t nombre = 0;
  for (const std::uint32_t n : aspRegardes(prevision, service, s)) {
    TServiceActivationPrev f;
    if (prevision.Service(n, f) && f.AlignementMatiere != 0)
      nombre += prevision.NombreServicesAlignement(f.AlignementMatiere);
    // One non-zero count settles the answer, so the remaining sub-services are not queried.
    if (nombre > 0) break;
  }
  return nombre == 0 || questions.Demander({}, question);
}

}  // namespace brevanor
