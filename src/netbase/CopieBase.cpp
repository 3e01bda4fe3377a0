/*
 * Copies an open base in two phases: the base writes its files into memory streams, then each
 * stream replaces its target on disk. A failure in the first phase leaves the targets untouched;
 * one in the second stops the loop, and files already replaced stay replaced.
 */
#include "netbase/CopieBase.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "core/objects/Format.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "platform/FichiersPartages.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

// Each file of the base written into memory, for a copy.
class TDestinationMemoire : public ISourceFichiers {
 public:
  platform::TFlux* FluxDe(TNetFichier* fichier) override {
    // Each stream is held by pointer, so the address returned stays valid when the vector grows.
    Flux.push_back({fichier, std::make_unique<platform::TFluxMemoire>()});
    return Flux.back().second.get();
  }
  std::vector<std::pair<TNetFichier*, std::unique_ptr<platform::TFluxMemoire>>> Flux;
};

}  // namespace

TErreur* EcrireCopieBase(TNetBase* base, const std::string& nom) {
  std::error_code e1, e2;
  // Resolving links and ".." catches the same file under another spelling, and works for a target
  // that does not exist yet.
  if (std::filesystem::weakly_canonical(nom, e1) == std::filesystem::weakly_canonical(base->GetChemin(), e2))
    return Creer<TErreur>("Appel EnregistrerUneCopieSous avec même fichier que la base source");
  // The base's files written in memory, then each put in place whole: an existing copy is
  // replaced only by the rename, never deleted first.
  TDestinationMemoire destination;
  try {
    if (TResultat* r = base->EcrireFichiers(&destination)) {
      // A result that is not a TErreur is still a failure here, so its message is wrapped in one.
      auto* e = dynamic_cast<TErreur*>(r);
      return e != nullptr ? e : Creer<TErreur>(r->Message());
    }
  } catch (const EExceptionNet& e) {
    return Creer<TErreur>(e.GetResultat() != nullptr ? e.GetResultat()->Message() : std::string(e.what()));
  }
  for (const auto& [fichier, flux] : destination.Flux) {
    // The control file takes the name exactly as given, the others their own extension: for
    // "copy.a", a ".b" file becomes "copy.b".
    const std::string cible = fichier == static_cast<TNetFichier*>(base->Controle()) ? nom : AvecExtension(nom, fichier->GetExtension());
    const std::vector<std::uint8_t>& octets = flux->Octets();
    const platform::TResultatRemplacement r = platform::RemplacerFichierSur(
        cible, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), std::string());
    if (!r.Reussi())
      return Creer<TErreur>(Formater("Impossible de copier le fichier %s en %s : %s",
                                     {base->GetChemin(), cible, platform::TexteErreurSysteme(r.Erreur)}));
  }
  return nullptr;
}

}  // namespace brevanor
