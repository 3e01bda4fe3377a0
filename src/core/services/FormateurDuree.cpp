#include "core/services/FormateurDuree.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/objects/Traduction.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TErreurChaineEnDuree, TErreur)
BV_DEFINIR_CLASSE(TCustomFormateurDuree, TObject)
BV_DEFINIR_CLASSE(TFormateurDureeEnHeuresEtMinutes, TCustomFormateurDuree)
BV_DEFINIR_CLASSE(TFormateurDureeEnHeuresEtMinutesEtSecondes, TCustomFormateurDuree)
BV_DEFINIR_CLASSE(TFormateurDureeEnNombreDecimalDHeures, TCustomFormateurDuree)
BV_DEFINIR_CLASSE(TFormateurDureeEnHeuresEtCentiemes, TFormateurDureeEnNombreDecimalDHeures)
BV_DEFINIR_CLASSE(TFormateurDureeEnHeuresEtCentiemesMinimise, TFormateurDureeEnHeuresEtCentiemes)
BV_DEFINIR_CLASSE(TFormateurDureePourDebogage, TCustomFormateurDuree)

namespace {

constexpr TChaineDeRessource RS_ChaineEnDuree{"FormateurDuree_RS_ChaineEnDuree",
    "Impossible de convertir en durée la chaîne \"%s\"."};
constexpr TChaineDeRessource RS_CaractereInattendu{"FormateurDuree_RS_CaractereInattendu",
    "Caractère inattendu \"%0:s\" après \"%1:s\"."};
constexpr TChaineDeRessource RS_MinutesIncorrect{"FormateurDuree_RS_MinutesIncorrect",
    "Nombre de minutes incorrect \"%d\"."};
constexpr TChaineDeRessource RS_SecondesIncorrect{"FormateurDuree_RS_SecondesIncorrect",
    "Nombre de secondes incorrect \"%d\"."};
constexpr TChaineDeRessource RS_UniteInconnue{"FormateurDuree_RS_UniteInconnue",
    "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\"."};
constexpr TChaineDeRessource RS_UniteInconnueSecondes{
    "FormateurDuree_RS_UniteInconnueSecondes",
    "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\"."};
constexpr TChaineDeRessource RS_SeparateurInconnu{"FormateurDuree_RS_SeparateurInconnu",
    "Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\"."};
constexpr TChaineDeRessource RS_Negatif{"FormateurDuree_RS_Negatif", "- %s"};

constexpr double NonNombre = std::numeric_limits<double>::quiet_NaN();

bool EstNombre(TDuree d) { return !d.EstIndefinie() && !d.EstInfinie(); }

// The text in upper case, then in lower case.
std::string DeuxCasses(std::string_view texte) {
  const std::u32string t = platform::VersUtf32(texte);
  return platform::DepuisUtf32(platform::Majuscules(t)) + platform::DepuisUtf32(platform::Minuscules(t));
}

bool MemeTexteSansCasse(std::u32string_view a, std::u32string_view b) {
  return platform::Majuscules(a) == platform::Majuscules(b);
}

std::string Utf8(std::u32string_view t) { return platform::DepuisUtf32(t); }

// Units of a reading in hours and minutes (with seconds when UniteSecondes is set).
struct TUnitesLecture {
  std::u32string Heures;
  std::u32string Minutes;
  std::optional<std::u32string> Secondes;
  std::u32string CaracteresUnites;
  std::u32string CaracteresMilliers;
};

// The reading common to the two unit formatters: a scan that only moves forward. Answers
// the total in the smallest unit read (minutes, or seconds with UniteSecondes).
TErreurChaineEnDuree* LireUnites(std::string_view texteUtf8, const TUnitesLecture& u, double& total) {
  const std::u32string t = platform::VersUtf32(texteUtf8);
  std::size_t pos = 0;
  const auto prendre = [&](std::u32string_view ensemble) {
    const std::size_t debut = pos;
    while (pos < t.size() && ensemble.find(t[pos]) != std::u32string_view::npos) ++pos;
    return std::u32string_view(t).substr(debut, pos - debut);
  };
  const auto avant = [&](std::size_t p) { return Utf8(std::u32string_view(t).substr(0, p)); };
  const auto erreur = [&](std::string_view format, std::initializer_list<TArgFormat> args) {
    return Creer<TErreurChaineEnDuree>(texteUtf8, format, args);
  };
  const bool avecSecondes = u.Secondes.has_value();

  prendre(U" (");
  const std::u32string signe(prendre(U"+-"));
  prendre(U" (");

  std::optional<std::int64_t> heures;
  std::optional<std::int64_t> minutes;
  std::optional<std::int64_t> secondes;
  TErreurChaineEnDuree* e = nullptr;
  while (e == nullptr && pos < t.size()) {
    // The number: digits and thousands separators, the digits alone counting.
    std::size_t separateur = std::u32string::npos;
    std::int64_t nombre = 0;
    bool tropGrand = false;
    while (pos < t.size() && ((t[pos] >= U'0' && t[pos] <= U'9') ||
                              u.CaracteresMilliers.find(t[pos]) != std::u32string::npos)) {
      if (t[pos] >= U'0' && t[pos] <= U'9') {
        if (!tropGrand) nombre = nombre * 10 + (t[pos] - U'0');
        if (nombre > std::numeric_limits<std::int32_t>::max()) tropGrand = true;
      } else if (separateur == std::u32string::npos) {
        separateur = pos;
      }
      ++pos;
    }
    prendre(U" ");
    const std::u32string_view unite = prendre(u.CaracteresUnites);
    const std::size_t debutFin = pos;
    const std::u32string_view fin = prendre(U" )");
    const std::size_t parenthese = fin.find(U')');

    if (parenthese != std::u32string_view::npos && pos < t.size()) {
      e = erreur(TexteRessource(RS_CaractereInattendu), {")", avant(debutFin + parenthese)});
    } else if (tropGrand) {
      // No count of hours or minutes goes beyond the 32-bit integers.
      e = Creer<TErreurChaineEnDuree>(texteUtf8);
    } else if (MemeTexteSansCasse(unite, u.Heures)) {
      if (heures || minutes || secondes)
        e = Creer<TErreurChaineEnDuree>(texteUtf8);
      else
        heures = nombre;
    } else if (separateur != std::u32string::npos) {
      e = erreur(TexteRessource(RS_CaractereInattendu), {Utf8(std::u32string_view(t).substr(separateur, 1)), avant(separateur)});
    } else if (!avecSecondes) {
      if (unite.empty() || MemeTexteSansCasse(unite, u.Minutes)) {
        if (minutes)
          e = Creer<TErreurChaineEnDuree>(texteUtf8);
        else if (nombre >= 60)
          e = erreur(TexteRessource(RS_MinutesIncorrect), {nombre});
        else
          minutes = nombre;
      } else if (!u.Minutes.empty()) {
        e = erreur(TexteRessource(RS_UniteInconnue), {Utf8(unite), Utf8(u.Heures), Utf8(u.Minutes)});
      } else {
        e = erreur(TexteRessource(RS_SeparateurInconnu), {Utf8(unite), Utf8(u.Heures)});
      }
    } else if (!u.Minutes.empty() && MemeTexteSansCasse(unite, u.Minutes)) {
      if (minutes || secondes)
        e = Creer<TErreurChaineEnDuree>(texteUtf8);
      else if (nombre >= 60)
        e = erreur(TexteRessource(RS_MinutesIncorrect), {nombre});
      else
        minutes = nombre;
    } else if (unite.empty() || (!u.Secondes->empty() && MemeTexteSansCasse(unite, *u.Secondes))) {
      if (secondes)
        e = Creer<TErreurChaineEnDuree>(texteUtf8);
      else if (nombre >= 60)
        e = erreur(TexteRessource(RS_SecondesIncorrect), {nombre});
      else
        secondes = nombre;
    } else {
      e = erreur(TexteRessource(RS_UniteInconnueSecondes), {Utf8(unite), Utf8(u.Heures), Utf8(u.Minutes), Utf8(*u.Secondes)});
    }
  }
  if (e == nullptr && !heures && !minutes && !secondes) e = Creer<TErreurChaineEnDuree>(texteUtf8);
  if (e != nullptr) return e;

  const double h = static_cast<double>(heures.value_or(0));
  const double m = static_cast<double>(minutes.value_or(0));
  total = avecSecondes ? 3600 * h + 60 * m + static_cast<double>(secondes.value_or(0)) : m + 60 * h;
  // Only a single minus sign makes the duration negative.
  if (signe == U"-") total = -total;
  return nullptr;
}

// The sign of a negative duration around its text.
std::string AvecSigne(TDuree duree, std::string texte) {
  return TDuree::Inferieur(duree, 0.0) ? Formater(TexteRessource(RS_Negatif), {texte}) : texte;
}

}  // namespace

// ---------------------------------------------------------------------------
// Error

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view texte, std::string_view detail)
    : TErreur(Formater(TexteRessource(RS_ChaineEnDuree), {texte}) + (detail.empty() ? std::string() : " " + std::string(detail))) {}

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view texte, std::string_view format,
                                           std::initializer_list<TArgFormat> args)
    : TErreurChaineEnDuree(texte, Formater(format, args)) {}

// ---------------------------------------------------------------------------
// Helpers

std::string TCustomFormateurDuree::GrouperMilliers(std::int64_t nombre, std::string_view separateur) {
  const std::string texte = std::to_string(nombre);
  if (texte.size() < 4) return texte;
  const std::size_t signe = nombre < 0 ? 1 : 0;
  std::string r = texte.substr(0, signe);
  const std::string chiffres = texte.substr(signe);
  for (std::size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) r += separateur;
    r += chiffres[i];
  }
  return r;
}

std::string TCustomFormateurDuree::DeuxChiffres(std::int64_t nombre) {
  return nombre >= 0 && nombre < 10 ? "0" + std::to_string(nombre) : std::to_string(nombre);
}

// ---------------------------------------------------------------------------
// Hours and minutes

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(std::string uniteHeures, std::string uniteMinutes,
                                                                   std::string separateurMilliers)
    : UniteHeures(std::move(uniteHeures)),
      UniteMinutes(std::move(uniteMinutes)),
      SeparateurMilliers(std::move(separateurMilliers)),
      CaracteresUnites(DeuxCasses(UniteHeures) + DeuxCasses(UniteMinutes)),
      CaracteresMilliers(DeuxCasses(SeparateurMilliers)) {}

std::string TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TDuree duree) {
  if (!EstNombre(duree)) return {};
  const std::int64_t minutes = std::llabs(std::int64_t{duree.EnUnites(1440)});
  return AvecSigne(duree, GrouperMilliers(minutes / 60, SeparateurMilliers) + UniteHeures + DeuxChiffres(minutes % 60) +
                              UniteMinutes);
}

TErreurChaineEnDuree* TFormateurDureeEnHeuresEtMinutes::ChaineEnDuree(std::string_view texte, TDuree& duree) {
  const TUnitesLecture u{platform::VersUtf32(UniteHeures), platform::VersUtf32(UniteMinutes), std::nullopt,
                         platform::VersUtf32(CaracteresUnites), platform::VersUtf32(CaracteresMilliers)};
  double minutes = 0;
  TErreurChaineEnDuree* e = LireUnites(texte, u, minutes);
  duree = TDuree(e != nullptr ? NonNombre : minutes / 1440);
  return e;
}

// ---------------------------------------------------------------------------
// Hours, minutes and seconds

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(std::string uniteHeures,
                                                                                       std::string uniteMinutes,
                                                                                       std::string uniteSecondes,
                                                                                       std::string separateurMilliers)
    : UniteHeures(std::move(uniteHeures)),
      UniteMinutes(std::move(uniteMinutes)),
      UniteSecondes(std::move(uniteSecondes)),
      SeparateurMilliers(std::move(separateurMilliers)),
      CaracteresUnites(DeuxCasses(UniteHeures) + DeuxCasses(UniteMinutes) + DeuxCasses(UniteSecondes)),
      CaracteresMilliers(DeuxCasses(SeparateurMilliers)) {}

std::string TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TDuree duree) {
  if (!EstNombre(duree)) return {};
  const std::int64_t secondes = std::llabs(std::int64_t{duree.EnUnites(86400)});
  return AvecSigne(duree, GrouperMilliers(secondes / 3600, SeparateurMilliers) + UniteHeures + " " +
                              DeuxChiffres(secondes % 3600 / 60) + UniteMinutes + " " + DeuxChiffres(secondes % 60) +
                              UniteSecondes);
}

TErreurChaineEnDuree* TFormateurDureeEnHeuresEtMinutesEtSecondes::ChaineEnDuree(std::string_view texte,
                                                                                 TDuree& duree) {
  const TUnitesLecture u{platform::VersUtf32(UniteHeures), platform::VersUtf32(UniteMinutes),
                         platform::VersUtf32(UniteSecondes), platform::VersUtf32(CaracteresUnites),
                         platform::VersUtf32(CaracteresMilliers)};
  double secondes = 0;
  TErreurChaineEnDuree* e = LireUnites(texte, u, secondes);
  duree = TDuree(e != nullptr ? NonNombre : secondes / 86400);
  return e;
}

// ---------------------------------------------------------------------------
// Decimal hours, hours and hundredths

std::string TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TDuree duree) {
  if (!EstNombre(duree)) return {};
  return platform::FormaterReelDecimales(duree.Valeur() * 24, 2);
}

TErreurChaineEnDuree* TFormateurDureeEnNombreDecimalDHeures::ChaineEnDuree(std::string_view texte, TDuree& duree) {
  double heures = 0;
  if (!platform::LireReel(texte, platform::SeparateurDecimal(), heures)) {
    duree = TDuree(NonNombre);
    return Creer<TErreurChaineEnDuree>(texte);
  }
  duree = TDuree(heures / 24);
  return nullptr;
}

std::string TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TDuree duree) {
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(duree.MinutesEnCentiemes());
}

TErreurChaineEnDuree* TFormateurDureeEnHeuresEtCentiemes::ChaineEnDuree(std::string_view texte, TDuree& duree) {
  TErreurChaineEnDuree* e = TFormateurDureeEnNombreDecimalDHeures::ChaineEnDuree(texte, duree);
  if (e == nullptr) duree = duree.CentiemesEnMinutes();
  return e;
}

std::string TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TDuree duree) {
  if (!EstNombre(duree)) return {};
  return platform::FormaterReelGeneral(static_cast<long double>(duree.EnCentiemes()) / 100);
}

// ---------------------------------------------------------------------------
// Debugging form

std::string TFormateurDureePourDebogage::Texte(TDuree duree) { return TexteDureeDebogage(duree); }

TErreurChaineEnDuree* TFormateurDureePourDebogage::ChaineEnDuree(std::string_view texte, TDuree& duree) {
  if (texte == "NAN") {
    duree = TDuree(NonNombre);
    return nullptr;
  }
  if (texte == "+ infini" || texte == "- infini") {
    duree = TDuree(texte[0] == '+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    return nullptr;
  }
  double jours = 0;
  if (!platform::LireReel(texte.substr(0, texte.find(' ')), '.', jours)) {
    duree = TDuree(NonNombre);
    return Creer<TErreurChaineEnDuree>(texte);
  }
  duree = TDuree(jours);
  return nullptr;
}

void InitialiserFormateurDuree() { EnregistrerClasse(TErreurChaineEnDuree::ClasseStatique()); }

}  // namespace brevanor
