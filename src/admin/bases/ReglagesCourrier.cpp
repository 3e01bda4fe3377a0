#include "admin/bases/ReglagesCourrier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/Reglages.h"

namespace brevanor {

namespace {

// The password file's content, only when it is a regular file of the user's own that neither
// the group nor others may read or write; its last line feed dropped.
std::string courrierMotDePasse() {
  const std::filesystem::path fichier =
      std::filesystem::path(platform::TReglages::Fichier(platform::TRuche::Utilisateur)).parent_path() /
      FichierMotDePasseSmtp;
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat etat {};
  std::string mot;
  if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
      (etat.st_mode & (S_IRWXG | S_IRWXO)) == 0 && etat.st_size <= 4096) {
    char tampon[4096];
    ssize_t lu = 0;
    while ((lu = ::read(fd, tampon, sizeof tampon)) > 0) mot.append(tampon, static_cast<std::size_t>(lu));
    while (!mot.empty() && (mot.back() == '\n' || mot.back() == '\r')) mot.pop_back();
  }
  ::close(fd);
  return mot;
}

std::string courrierValeur(const char* nom) {
  return platform::TReglages::Lire(platform::TRuche::Utilisateur, CleParametresSmtp, nom).value_or(std::string());
}

}  // namespace

TParametresSmtp LireParametresSmtp() {
  TParametresSmtp p;
  p.Serveur = courrierValeur("Serveur");
  p.Expediteur = courrierValeur("Expediteur");
  p.Utilisateur = courrierValeur("Utilisateur");
  if (const std::optional<std::int64_t> delai =
          platform::TReglages::LireEntier(platform::TRuche::Utilisateur, CleParametresSmtp, "Delai");
      delai && *delai > 0 && *delai <= 600)
    p.DelaiSecondes = static_cast<long>(*delai);
  if (!p.Utilisateur.empty()) p.MotDePasse = courrierMotDePasse();
  return p;
}

namespace {
TServicesCourrier courrierParDefaut() {
  TServicesCourrier s;
  s.LireParametres = &LireParametresSmtp;
  s.TesterConnexion = &TesterConnexionSmtp;
  s.CreerEnvoi = [](const TParametresSmtp& p) -> std::unique_ptr<IEnvoiCourrierAssistance> {
    return std::make_unique<TEnvoiCourrierSmtp>(p);
  };
  return s;
}
}  // namespace

TServicesCourrier& ServicesCourrier() {
  static TServicesCourrier services = courrierParDefaut();
  return services;
}

void RetablirServicesCourrier() { ServicesCourrier() = courrierParDefaut(); }

std::optional<std::string> TesterParametresCourrier(TServicesCourrier& services) {
  const TParametresSmtp p = services.LireParametres();
  if (!VerifierParametresSmtp(p).empty()) return std::nullopt;
  return services.TesterConnexion(p);
}

}  // namespace brevanor
