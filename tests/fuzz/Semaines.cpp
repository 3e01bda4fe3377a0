// Week sets: the 7 bytes of a domain as a stream holds them, then the texts and sets made
// from it with the numbers that follow.
#include <cstring>

#include "Flux.h"
#include "Fuzz.h"
#include "core/objects/DomaineHebdomadaire.h"

// Bit 0 of the choice byte goes to the formatter and bits 1 to 5 are flags of the calls below: a
// choice of 5 sets bit 0 and the first flag of AppliquerAlternance. The results are dropped and no
// value is compared; the calls only have to get through whatever domain and numbers were read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  fuzz::LireSansFaute([&] {
    auto f = fuzz::FormatterSur((e.Choix & 1) != 0, e.Reste);
    f->Strict = true;
    TypeDomaineHebdomadaire d{};
    // The domain is read first, then the numbers, the month word and the style. Changing this
    // order gives every stored input another meaning.
    f->LireTamponCompact(d.Octets.data(), static_cast<std::int32_t>(d.Octets.size()));
    double debut = 0;
    std::int32_t n = 0, periode = 0, nombre = 0, decalage1 = 0, decalage2 = 0;
    std::uint16_t mois = 0;
    f->LireDouble(debut);
    f->LireEntier(n);
    f->LireEntier(periode);
    f->LireEntier(nombre);
    f->LireEntier(decalage1);
    f->LireEntier(decalage2);
    f->LireMot(mois);
    std::string style;
    f->LireChaine(style);
    TMethodesDomaine::EnTexte(d, n);
    TMethodesDomaine::PeriodeEnTexte(d, decalage1, debut, decalage2, style);
    TMethodesDomaine::MoisCouverts(d, (e.Choix & 2) != 0, debut);
    TMethodesDomaine::DomaineDesMois(mois, debut);
    TMethodesDomaine::RangDeSemaine(d, n);
    TMethodesDomaine::DepuisInt64(TMethodesDomaine::VersInt64(d));
    TMethodesDomaine::AppliquerAlternance((e.Choix & 4) != 0, (e.Choix & 8) != 0, d, periode, nombre);
    TMethodesDomaine::DomaineJusquA((e.Choix & 16) != 0, (e.Choix & 32) != 0, debut + n, debut);
    TMethodesDomaine::DomaineEntreDates(debut + n, debut + periode, debut);
  });
  fuzz::Ramasser();
  return 0;
}
