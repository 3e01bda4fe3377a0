#include "platform/Reglages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/Collation.h"

namespace platform {
namespace {

struct MoinsNom {
  bool operator()(const std::string& a, const std::string& b) const { return ComparerNomsAscii(a, b) < 0; }
};
using Section = std::map<std::string, std::string, MoinsNom>;
using Contenu = std::map<std::string, Section, MoinsNom>;

std::mutex verrou;

std::string Echapper(const std::string& v) {
  std::string r;
  for (char c : v) {
    if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else r += c;
  }
  return r;
}

std::string Desechapper(const std::string& v) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      const char c = v[++i];
      r += c == 'n' ? '\n' : (c == 'r' ? '\r' : c);
    } else {
      r += v[i];
    }
  }
  return r;
}

Contenu Charger(const std::string& fichier) {
  Contenu contenu;
  std::ifstream in(fichier, std::ios::binary);
  std::string ligne;
  Section* courante = nullptr;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == ';') continue;
    if (ligne.front() == '[' && ligne.back() == ']') {
      courante = &contenu[ligne.substr(1, ligne.size() - 2)];
      continue;
    }
    const auto egal = ligne.find('=');
    if (courante == nullptr || egal == std::string::npos) continue;
    (*courante)[Desechapper(ligne.substr(0, egal))] = Desechapper(ligne.substr(egal + 1));
  }
  return contenu;
}

bool Enregistrer(const std::string& fichier, const Contenu& contenu) {
  std::error_code ec;
  const std::filesystem::path chemin(fichier);
  std::filesystem::create_directories(chemin.parent_path(), ec);
  const std::string temporaire = fichier + ".tmp";
  {
    std::ofstream out(temporaire, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& [cle, section] : contenu) {
      out << '[' << cle << "]\n";
      for (const auto& [nom, valeur] : section) {
        std::string n = Echapper(nom);
        // '=' cannot stand in a value name of the file: keep names readable and safe.
        for (char& c : n) if (c == '=') c = '_';
        out << n << '=' << Echapper(valeur) << '\n';
      }
    }
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temporaire, chemin, ec);
  return !ec;
}

std::string Normaliser(std::string cle) {
  while (!cle.empty() && cle.back() == '\\') cle.pop_back();
  while (!cle.empty() && cle.front() == '\\') cle.erase(cle.begin());
  return cle;
}

}  // namespace

std::string TReglages::Fichier(TRuche ruche) {
  if (ruche == TRuche::Machine) {
    const char* m = std::getenv("BREVANOR_REGLAGES_MACHINE");
    return m != nullptr && *m != 0 ? std::string(m) : std::string("/etc/xdg/brevanor/registre.ini");
  }
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg != nullptr && *xdg != 0) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : ".") + "/.config";
  }
  return base + "/brevanor/registre.ini";
}

std::optional<std::string> TReglages::Lire(TRuche ruche, const std::string& cle, const std::string& nom) {
  std::lock_guard<std::mutex> l(verrou);
  const Contenu c = Charger(Fichier(ruche));
  const auto s = c.find(Normaliser(cle));
  if (s == c.end()) return std::nullopt;
  const auto v = s->second.find(nom);
  if (v == s->second.end()) return std::nullopt;
  return v->second;
}

std::optional<std::int64_t> TReglages::LireEntier(TRuche ruche, const std::string& cle, const std::string& nom) {
  const auto v = Lire(ruche, cle, nom);
  if (!v) return std::nullopt;
  try {
    std::size_t fin = 0;
    const long long n = std::stoll(*v, &fin, 10);
    if (fin != v->size()) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

bool TReglages::Ecrire(TRuche ruche, const std::string& cle, const std::string& nom, const std::string& valeur) {
  if (ruche == TRuche::Machine) return false;
  std::lock_guard<std::mutex> l(verrou);
  const std::string f = Fichier(ruche);
  Contenu c = Charger(f);
  c[Normaliser(cle)][nom] = valeur;
  return Enregistrer(f, c);
}

bool TReglages::SupprimerValeur(TRuche ruche, const std::string& cle, const std::string& nom) {
  if (ruche == TRuche::Machine) return false;
  std::lock_guard<std::mutex> l(verrou);
  const std::string f = Fichier(ruche);
  Contenu c = Charger(f);
  const auto s = c.find(Normaliser(cle));
  if (s == c.end() || s->second.erase(nom) == 0) return false;
  return Enregistrer(f, c);
}

bool TReglages::CleExiste(TRuche ruche, const std::string& cle) {
  std::lock_guard<std::mutex> l(verrou);
  const Contenu c = Charger(Fichier(ruche));
  return c.find(Normaliser(cle)) != c.end();
}

std::vector<std::string> TReglages::NomsValeurs(TRuche ruche, const std::string& cle) {
  std::lock_guard<std::mutex> l(verrou);
  const Contenu c = Charger(Fichier(ruche));
  std::vector<std::string> noms;
  const auto s = c.find(Normaliser(cle));
  if (s != c.end())
    for (const auto& [n, v] : s->second) noms.push_back(n);
  return noms;
}

}  // namespace platform
