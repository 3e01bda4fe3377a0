#pragma once
// The council planning print dialog in the program, without the dialog's header: it is made by
// class name over the program's grid print dialogs' maker, with the council sessions of the
// reader given and the mail sender (none: no e-mail target).
#include <cstdint>
#include <functional>
#include <memory>

namespace brevanor {

class ISessionConseilsImp;
class IEnvoiEmailEmploi;
class TNetBase;

using TLecteurSessionConseilsImp = std::function<std::unique_ptr<ISessionConseilsImp>(TNetBase*, std::uint32_t session)>;
void InstallerFicheImpressionEmploiConseils(TLecteurSessionConseilsImp session, IEnvoiEmailEmploi* envoi = nullptr);
void RetirerFicheImpressionEmploiConseils();

}  // namespace brevanor
