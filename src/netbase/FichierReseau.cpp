/*
 * Opens files under a mode that fixes both access and sharing, and wraps each stream in a binary
 * formatter held by the returned object. CreerFichier does the opening and can retry it, with the
 * count and pause read from the user's settings; CreerCopie opens its destination through it, then
 * fills it from another object's stream. CreerMemoire wraps a stream that already exists. Failures
 * to open or copy are raised as exceptions. A separate on/off switch for partial sending closes
 * the file.
 */
#include "netbase/FichierReseau.h"

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "core/objects/Format.h"
#include "platform/FichiersPartages.h"
#include "platform/Reglages.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TFichierReseau, TObjetInterfacable)
BV_DEFINIR_CLASSE(TNetEnvoiPartiel, TObjetInterfacable)

namespace {

// Splits the delay into seconds and nanoseconds: 1500 gives 1 s and 500000000 ns. Always answers
// true, so the default pause never ends the retries.
bool fichierReseauPauseParDefaut(std::int32_t millisecondes) {
  if (millisecondes <= 0) return true;
  timespec t{millisecondes / 1000, static_cast<long>(millisecondes % 1000) * 1000000L};
  // A signal can cut the sleep short; nanosleep then leaves the remaining time in t, and the loop
  // sleeps only that.
  while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
  return true;
}

// Null means the default pause; InstallerPauseOuverture(nullptr) restores it.
TPauseOuverture fichierReseauPause = nullptr;

struct TFichierReseauRegle {
  platform::TAccesFichier Acces;
  platform::TPartageFichier Partage;
};

TFichierReseauRegle fichierReseauRegleDe(std::uint8_t mode) {
  switch (mode) {
    case GOF_LectureSeule: return {platform::TAccesFichier::Lecture, platform::TPartageFichier::Libre};
    case GOF_LectureEcriture: return {platform::TAccesFichier::LectureEcriture, platform::TPartageFichier::RefusEcriture};
    case GOF_LectureEcritureExclusive:
      return {platform::TAccesFichier::LectureEcriture, platform::TPartageFichier::Exclusif};
    default: return {platform::TAccesFichier::Lecture, platform::TPartageFichier::RefusEcriture};
  }
}

std::string fichierReseauCheminComplet(const std::string& nom) {
  std::error_code ec;
  const auto p = std::filesystem::absolute(nom, ec);
  return ec ? nom : p.string();
}

}  // namespace

// Separates the modes as fichierReseauRegleDe does, unknown values sharing the default, so a new
// mode needs a case in both.
std::uint16_t NumeroModeOuverture(std::uint8_t mode) {
  switch (mode) {
    case GOF_LectureSeule: return 0x40;
    case GOF_LectureEcriture: return 0x22;
    case GOF_LectureEcritureExclusive: return 0x12;
    default: return 0x20;
  }
}

TReglagesOuverture LireReglagesOuverture() {
  TReglagesOuverture r;
  const std::string cle = "Software\\Brevanor\\Fichiers";
  // A missing value or one below 1 keeps the default; 5000 is cut to 1000. The cut is made in 64
  // bits, before the narrowing.
  if (auto n = platform::TReglages::LireEntier(platform::TRuche::Utilisateur, cle, "TentativesOuverture"); n && *n >= 1)
    r.Tentatives = static_cast<std::int32_t>(std::min<std::int64_t>(*n, 1000));
  if (auto p = platform::TReglages::LireEntier(platform::TRuche::Utilisateur, cle, "PauseOuverture"); p && *p >= 0)
    r.PauseMs = static_cast<std::int32_t>(std::min<std::int64_t>(*p, 60000));
  return r;
}

void InstallerPauseOuverture(TPauseOuverture pause) { fichierReseauPause = pause; }

bool PauseOuverture(std::int32_t millisecondes) {
  return (fichierReseauPause != nullptr ? fichierReseauPause : &fichierReseauPauseParDefaut)(millisecondes);
}

TFichierReseau::~TFichierReseau() = default;

platform::TFlux* TFichierReseau::GetFlux() const { return Formatter ? Formatter->GetFlux() : nullptr; }

void* TFichierReseau::InterfaceDeleguee(const TGUID& iid) {
  if (Formatter && iid == IFormatter::IID) return static_cast<IFormatter*>(Formatter.get());
  return nullptr;
}

TFichierReseau* TFichierReseau::CreerMemoire(platform::TFlux* flux, bool possede) {
  auto f = CreerPossede<TFichierReseau>();
  f->Formatter = CreerPossede<TBinaryFormatter>(flux, possede, static_cast<IInterface*>(f.get()));
  return f.release();
}

TFichierReseau* TFichierReseau::CreerFichier(const std::string& nom, std::uint8_t mode, bool creation, bool ecraser,
                                             bool reessayer) {
  const bool existe = platform::FichierExiste(nom);
  // Raised before the retry loop, so a missing file that may not be created fails at once.
  if (!existe && !creation)
    throw platform::EErreurOuvertureFichier(Formater("Impossible de créer le fichier %s", {fichierReseauCheminComplet(nom)}));
  if (ecraser && existe) {
    std::error_code ec;
    std::filesystem::remove(nom, ec);  // a failure shows at the opening below
  }
  const TFichierReseauRegle regle = fichierReseauRegleDe(mode);
  const TReglagesOuverture reglages = reessayer ? LireReglagesOuverture() : TReglagesOuverture{1, 0};
  for (std::int32_t essai = 1;; ++essai) {
    try {
      auto flux = std::make_unique<platform::TFluxFichierPartage>(nom, regle.Acces, regle.Partage, true);
      // Empties a file that the removal above could not delete; it needs write access, hence the
      // test.
      if (ecraser && regle.Acces == platform::TAccesFichier::LectureEcriture) flux->FixerTaille(0);
      auto f = CreerPossede<TFichierReseau>();
      // Taken before release() hands the stream to the formatter; Fichier is a second pointer to
      // the same stream.
      f->Fichier = flux.get();
      f->Formatter = CreerPossede<TBinaryFormatter>(flux.release(), true, static_cast<IInterface*>(f.get()));
      return f.release();
    } catch (const platform::EErreurOuvertureFichier&) {
      // With 3 attempts there are two pauses, and the third failure is rethrown unchanged. Without
      // reessayer the limit is 1, so the first failure leaves without a pause. A pause answering
      // false also ends the retries.
      if (essai >= reglages.Tentatives || !PauseOuverture(reglages.PauseMs)) throw;
    }
  }
}

TFichierReseau* TFichierReseau::CreerCopie(TFichierReseau* source, const std::string& nom, std::uint8_t mode,
                                           bool creation, bool ecraser, bool reessayer) {
  TPossede<TFichierReseau> f(CreerFichier(nom, mode, creation, ecraser, reessayer));
  platform::TFlux* depuis = source != nullptr ? source->GetFlux() : nullptr;
  // A null source, one without a stream or an empty one is no error: nothing is copied.
  if (depuis != nullptr && depuis->Taille() > 0) {
    const std::int64_t n = f->GetFlux()->CopierDepuis(*depuis, 0);
    // A short copy raises instead of returning a truncated file as a success.
    if (n != depuis->Taille()) throw platform::EErreurFlux(MsgErreurEcritureFlux);
  }
  return f.release();
}

void TNetEnvoiPartiel::AvantDestruction() {
  // Calls DesactiverEnvoiPartiel only if sending is still on, and before the base class's own
  // step.
  SetEnvoiPartiel(false);
  TObjetInterfacable::AvantDestruction();
}

void TNetEnvoiPartiel::SetEnvoiPartiel(bool v) {
  if (v == EnvoiPartiel) return;
  // Set before the call below, so a nested call with the same value returns at once. Repeated
  // values do nothing, so activations and deactivations alternate.
  EnvoiPartiel = v;
  if (v)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

}  // namespace brevanor
