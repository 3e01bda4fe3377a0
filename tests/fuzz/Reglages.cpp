// The settings file: any text is read; a value written into it then reads back identical
// after the file is rewritten, and every other value reads as before.
#include <cstdlib>

#include "Fuzz.h"
#include "platform/Reglages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  // The last line of the input, cut at its first two tabs, is the key, the name and the
  // value written.
  const std::size_t fin = texte.rfind('\n');
  const std::string_view ordre = fin == std::string_view::npos ? texte : texte.substr(fin + 1);
  const std::size_t t1 = ordre.find('\t');
  const std::size_t t2 = t1 == std::string_view::npos ? t1 : ordre.find('\t', t1 + 1);
  const std::string cle(ordre.substr(0, t1));
  const std::string nom(t1 == std::string_view::npos ? std::string_view{} : ordre.substr(t1 + 1, t2 - t1 - 1));
  const std::string valeur(t2 == std::string_view::npos ? std::string_view{} : ordre.substr(t2 + 1));

  const platform::TFichierReglages avant(texte);
  platform::TFichierReglages f(texte);
  if (f.EnTexte().size() < texte.size()) std::abort();  // a line was lost
  f.Ecrire(cle, nom, valeur);
  const platform::TFichierReglages apres(f.EnTexte());
  if (apres.Lire(cle, nom) != valeur) std::abort();
  if (!apres.CleExiste(cle)) std::abort();
  // Every other value of the file reads as before; the value written is the one of every key
  // and name the file takes for the same (letters of either case, a key's "\" at either end).
  for (const std::string& k : {std::string("a"), std::string("Software\\Brevanor"), cle}) {
    for (const std::string& n : avant.NomsValeurs(k)) {
      if (platform::TFichierReglages::MemeCle(k, cle) && platform::TFichierReglages::MemeNom(n, nom)) continue;
      if (apres.Lire(k, n) != avant.Lire(k, n)) std::abort();
    }
  }
  return 0;
}
