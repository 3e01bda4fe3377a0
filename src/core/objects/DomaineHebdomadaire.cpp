#include "core/objects/DomaineHebdomadaire.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Calendrier.h"
#include "core/objects/Traduction.h"
#include "platform/Dates.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TMethodesDomaine, TClasseNonInstanciable)

namespace {

// Words of the period texts (translated like every text of the interface).
constexpr TChaineDeRessource RS_Au{"DomaineHebdomadaire_RS_Au", "au"};
constexpr TChaineDeRessource RS_Du{"DomaineHebdomadaire_RS_Du", "du"};
constexpr TChaineDeRessource RS_Le{"DomaineHebdomadaire_RS_Le", "le"};
constexpr TChaineDeRessource RS_EntreLe{"DomaineHebdomadaire_RS_EntreLe", "entre le"};
constexpr TChaineDeRessource RS_EtLe{"DomaineHebdomadaire_RS_EtLe", "et le"};

constexpr std::int32_t DernierBit = TypeDomaineHebdomadaire::NombreBits - 1;

std::string Rogner(std::string_view t) {
  std::size_t debut = 0;
  std::size_t fin = t.size();
  while (debut < fin && static_cast<unsigned char>(t[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(t[fin - 1]) <= ' ') --fin;
  return std::string(t.substr(debut, fin - debut));
}

std::size_t Suite(std::string_view t, std::size_t& i, char c) {
  const std::size_t debut = i;
  while (i < t.size() && t[i] == c) ++i;
  return i - debut;
}

// A date written with the widths of its parts: day name, day number, month, year.
std::string FormaterAvecLargeurs(double date, std::size_t j, std::size_t d, std::size_t m, std::size_t y) {
  const std::string separateur = m == 2 ? "/" : " ";
  std::string format = std::string(j, 'd') + " " + std::string(d, 'd') + separateur + std::string(m, 'm') +
                       separateur + std::string(y, 'y');
  format = Rogner(format);
  if (!format.empty() && format.back() == '/') format.pop_back();
  return Rogner(platform::FormaterDate(format, date));
}

bool IntervalleCouvert(const TypeDomaineHebdomadaire& d, const TypeIntervalleSemaines& r) {
  if (r.Premiere > r.Derniere) return false;
  for (std::int32_t s = r.Premiere; s <= r.Derniere; ++s)
    if (!d.Contient(s)) return false;
  return true;
}

}  // namespace

std::int32_t TMethodesDomaine::PremiereSemaine(const TypeDomaineHebdomadaire& d) {
  for (std::int32_t s = 1; s <= DernierBit; ++s)
    if (d.Contient(s)) return s;
  return 0;
}

std::int32_t TMethodesDomaine::DerniereSemaine(const TypeDomaineHebdomadaire& d) {
  for (std::int32_t s = DerniereSemaineAnnee; s >= 1; --s)
    if (d.Contient(s)) return s;
  return 0;
}

std::int32_t TMethodesDomaine::NombreSemaines(const TypeDomaineHebdomadaire& d) {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= DernierBit; ++s)
    if (d.Contient(s)) ++n;
  return n;
}

TypeIntervalleSemaines TMethodesDomaine::PremierIntervalle(const TypeDomaineHebdomadaire& d) {
  std::int32_t s = 1;
  while (s <= DerniereSemaineAnnee && !d.Contient(s)) ++s;
  if (s > DerniereSemaineAnnee) return {};
  TypeIntervalleSemaines r{s, s};
  while (r.Derniere < DerniereSemaineAnnee && d.Contient(r.Derniere + 1)) ++r.Derniere;
  return r;
}

bool TMethodesDomaine::EstIntervalle(const TypeDomaineHebdomadaire& d) {
  const TypeIntervalleSemaines r = PremierIntervalle(d);
  return r.Premiere != 0 && d == TypeDomaineHebdomadaire::Intervalle(r.Premiere, r.Derniere);
}

void TMethodesDomaine::Bornes(TypeDomaineHebdomadaire& d) {
  const std::int32_t premiere = PremiereSemaine(d);
  d = premiere == 0 ? TypeDomaineHebdomadaire{} : TypeDomaineHebdomadaire::Intervalle(premiere, DerniereSemaine(d));
}

std::int32_t TMethodesDomaine::PremierMois(TypeEnsembleMois mois) {
  for (std::int32_t p = 1; p <= 13; ++p)
    if ((mois >> p & 1) != 0) return p;
  return 0;
}

std::int32_t TMethodesDomaine::DernierMois(TypeEnsembleMois mois) {
  for (std::int32_t p = 13; p >= 1; --p)
    if ((mois >> p & 1) != 0) return p;
  return 0;
}

std::int32_t TMethodesDomaine::RangDeSemaine(const TypeDomaineHebdomadaire& d, std::int32_t semaine) {
  const bool dedans = d.Contient(semaine);
  const std::int32_t fin = std::min(semaine, DernierBit);
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= fin; ++s)
    if (d.Contient(s) == dedans) ++n;
  return n;
}

std::int32_t TMethodesDomaine::ComparerDomaines(const TypeDomaineHebdomadaire& premier,
                                                const TypeDomaineHebdomadaire& second) {
  for (std::int32_t s = DerniereSemaineAnnee; s >= 0; --s) {
    const bool a = premier.Contient(s);
    const bool b = second.Contient(s);
    if (a != b) return b ? 1 : -1;
  }
  return 0;
}

void TMethodesDomaine::AppliquerAlternance(bool valeur, bool mode, TypeDomaineHebdomadaire& d, std::int32_t periode,
                                           std::int32_t nombre) {
  const std::int32_t premiere = PremiereSemaine(d);
  const std::int32_t derniere = DerniereSemaine(d);
  if (premiere == 0) return;
  std::int32_t compteur = 0;
  for (std::int32_t s = premiere; s <= derniere; ++s) {
    if (++compteur > periode) compteur = 1;
    // In 64 bits: any period and number given, no overflow.
    if ((mode && compteur < nombre) || (!mode && compteur > static_cast<std::int64_t>(periode) - nombre)) {
      if (valeur) d.Inclure(s);
      else d.Exclure(s);
    }
  }
}

// Week d of the date from the start: empty when d <= 0; when d <= 52, weeks 1..d (1..d - 1
// without the inclusive flag) with the up-to flag, else the single week d; when d > 52,
// the whole year with the up-to flag, else empty.
TypeDomaineHebdomadaire TMethodesDomaine::DomaineJusquA(bool jusqua, bool inclus, double date, double debut) {
  const std::int32_t d = TMethodesCalendrier::NumeroSemaine(false, date, debut);
  if (d <= 0) return {};
  if (d <= DerniereSemaineAnnee) {
    if (!jusqua) return TypeDomaineHebdomadaire::Intervalle(d, d);
    return TypeDomaineHebdomadaire::Intervalle(1, inclus ? d : d - 1);
  }
  return jusqua ? TypeDomaineHebdomadaire::AnneeEntiere() : TypeDomaineHebdomadaire{};
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineEntreDates(double date1, double date2, double debut) {
  const std::int32_t a = TMethodesCalendrier::NumeroSemaine(false, date1, debut);
  const std::int32_t b = TMethodesCalendrier::NumeroSemaine(false, date2, debut);
  const auto dansAnnee = [](std::int32_t s) { return s >= 1 && s <= DerniereSemaineAnnee; };
  if (!dansAnnee(a) || !dansAnnee(b)) return {};
  return TypeDomaineHebdomadaire::Intervalle(std::min(a, b), std::max(a, b));
}

std::string TMethodesDomaine::EnTexte(const TypeDomaineHebdomadaire& d, std::int32_t n) {
  return d.EnTexte(1, std::min(n, DernierBit));
}

// The style names the words around the dates, then a date layout:
//  - "du...au..." : "du <first> au <last>" ("le <day>" for one day); "au" alone: "<first> au <last>";
//  - "entrele"    : "entre le <first> et le <last>" ("le <day>" for one day);
//  - "tiret"      : "<first> - <last>";
// then runs of "j" (day name width), "d" (day number width), "m" (month width), and "fyy"
// (year only when the two years differ) or a run of "y" (year width).
std::string TMethodesDomaine::PeriodeEnTexte(const TypeDomaineHebdomadaire& d, std::int32_t decalagePremierJour,
                                             double debut, std::int32_t decalageDernierJour, std::string_view style) {
  if (d.EstVide()) return "?";
  const bool unJour = NombreSemaines(d) == 1 && decalagePremierJour == decalageDernierJour;

  std::string st = Rogner(style);
  for (char& c : st)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  std::string entete;
  std::string milieu;
  bool tiret = false;
  std::size_t retire = 0;
  if (st.find("au") != std::string::npos) {
    if (!unJour) milieu = TexteRessource(RS_Au);
    if (st.find("du") != std::string::npos) {
      entete = unJour ? TexteRessource(RS_Le) : TexteRessource(RS_Du);
      retire = 4;
    } else {
      retire = 2;
    }
  } else if (st.find("entrele") != std::string::npos) {
    if (unJour) {
      entete = TexteRessource(RS_Le);
    } else {
      entete = TexteRessource(RS_EntreLe);
      milieu = TexteRessource(RS_EtLe);
    }
    retire = 7;
  } else if (st.find("tiret") != std::string::npos) {
    if (!unJour) milieu = "-";
    retire = 5;
    tiret = true;
  }
  if (!entete.empty()) entete += ' ';
  if (!milieu.empty()) milieu = ' ' + milieu + ' ';

  const std::string format = Rogner(st.substr(std::min(retire, st.size())));
  std::size_t i = 0;
  const std::size_t j = Suite(format, i, 'j');
  const std::size_t jours = Suite(format, i, 'd');
  std::size_t mois = Suite(format, i, 'm');
  std::size_t annees = 0;
  const bool fyy = format.compare(i, 3, "fyy") == 0;
  if (!fyy) annees = Suite(format, i, 'y');

  const double origine = std::trunc(debut);
  const double premierJour = std::trunc(origine + 7.0 * (PremiereSemaine(d) - 1) + decalagePremierJour);
  const double dernierJour = std::trunc(origine + 7.0 * (DerniereSemaine(d) - 1) + decalageDernierJour);
  std::string dernier;
  if (!unJour) {
    const platform::TDateJMA a = platform::DecoderDate(premierJour);
    const platform::TDateJMA b = platform::DecoderDate(dernierJour);
    if (fyy && a.Annee != b.Annee) annees = 2;
    dernier = FormaterAvecLargeurs(dernierJour, j, jours, mois, annees);
    if (!tiret && mois > 2 && a.Annee == b.Annee) {
      annees = 0;
      if (a.Mois == b.Mois) mois = 0;
    }
  }
  const std::string premier = FormaterAvecLargeurs(premierJour, j, jours, mois, annees);
  return Rogner(entete + premier + milieu + dernier);
}

TypeEnsembleMois TMethodesDomaine::MoisCouverts(const TypeDomaineHebdomadaire& d, bool majorite, double debut) {
  TypeEnsembleMois r = 0;
  if (d.EstVide()) return r;
  const auto ajouter = [&r](std::int32_t rang) {
    if (rang >= 1 && rang <= 15) r = static_cast<TypeEnsembleMois>(r | (1u << rang));
  };
  if (majorite) {
    std::int32_t s = 1;
    while (s <= DerniereSemaineAnnee) {
      const TypeMoisDeSemaine m = TMethodesCalendrier::MoisDeSemaine(s, debut);
      if (IntervalleCouvert(d, {m.PremiereSemaine, m.DerniereSemaine})) ajouter(m.Rang);
      // A start that is not the first day of a week could give a range that ends before
      // the week: the walk always moves forward.
      s = std::max(m.DerniereSemaine, s) + 1;
    }
  } else {
    for (std::int32_t rang = 1; rang <= 13; ++rang) {
      const TypeIntervalleSemaines w = TMethodesCalendrier::SemainesDuMois(rang, debut, true);
      if (w.Premiere <= w.Derniere && IntervalleCouvert(d, w)) ajouter(rang);
    }
  }
  return r;
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineDesMois(TypeEnsembleMois mois, double debut) {
  TypeDomaineHebdomadaire r;
  for (std::int32_t rang = 1; rang <= 13; ++rang) {
    if ((mois >> rang & 1) == 0) continue;
    const TypeIntervalleSemaines w = TMethodesCalendrier::SemainesDuMois(rang, debut, true);
    r = r | TypeDomaineHebdomadaire::Intervalle(w.Premiere, w.Derniere);
  }
  return r;
}

std::int64_t TMethodesDomaine::VersInt64(const TypeDomaineHebdomadaire& d) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < d.Octets.size(); ++i) v |= static_cast<std::uint64_t>(d.Octets[i]) << (8 * i);
  return static_cast<std::int64_t>(v);
}

TypeDomaineHebdomadaire TMethodesDomaine::DepuisInt64(std::int64_t valeur) {
  const auto v = static_cast<std::uint64_t>(valeur);
  TypeDomaineHebdomadaire d;
  for (std::size_t i = 0; i < d.Octets.size(); ++i) d.Octets[i] = static_cast<std::uint8_t>(v >> (8 * i));
  return d;
}

}  // namespace brevanor
