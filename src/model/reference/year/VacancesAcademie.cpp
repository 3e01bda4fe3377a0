/*
 * Turns the holiday calendar into the holidays of one zone and school year, and answers whether
 * there are any. The text is parsed under limits, the zone's elements are collected in document
 * order, then their dates are checked, filtered and clipped to the year's window. An availability
 * question first derives the year from the first and last day of the school year, then asks a
 * source, the calendar file unless another is given. Nothing is cached here, so each question to
 * the file source looks for the file and reads it again.
 */
#include "model/reference/year/VacancesAcademie.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/reference/year/Academies.h"
#include "netbase/ContexteApplication.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "platform/Dossiers.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace brevanor {

namespace {

struct TDateVacances {
  int Annee = 0, Mois = 0, Jour = 0;
  double Valeur() const { return platform::EncoderDate(Annee, Mois, Jour); }
};

// The caller must make sure that t holds debut + n characters. The flag ok is only cleared here,
// never set, so one flag gathers the outcome of several calls.
int vacancesChiffres(const std::u32string& t, std::size_t debut, std::size_t n, bool& ok) {
  int v = 0;
  for (std::size_t i = debut; i < debut + n; ++i) {
    if (t[i] < U'0' || t[i] > U'9') ok = false;
    else v = v * 10 + static_cast<int>(t[i] - U'0');
  }
  return v;
}

[[noreturn]] void vacancesErreurDate(std::string_view fichier, long ligne, std::string_view texte) {
  throw EErreurVacances(Formater(TraduireOuCle("VacancesScolairesDateInvalide"),
                                 {fichier, static_cast<std::int64_t>(ligne), texte}));
}

// A date of ten characters: the year in characters 1 to 4, the month in 6 and 7, the day in 9
// and 10, each decimal; the separators are not examined. Anything else, or a date that does
// not exist, raises the error.
TDateVacances vacancesLireDate(const platform::TElementXml& e, const char* attribut, std::string_view fichier) {
  // A missing attribute becomes empty text, fails the length test and is reported like a bad date.
  const std::string texte = e.Attribut(attribut).value_or(std::string());
  // Counting code points rather than bytes keeps the field positions right when a separator takes
  // several bytes.
  const std::u32string t = platform::VersUtf32(texte);
  bool ok = t.size() == 10;
  TDateVacances d;
  if (ok) {
    d.Annee = vacancesChiffres(t, 0, 4, ok);
    d.Mois = vacancesChiffres(t, 5, 2, ok);
    d.Jour = vacancesChiffres(t, 8, 2, ok);
  }
  // The month is checked before JoursDuMois is called with it; 2023-02-29 fails on the last test,
  // as that month has 28 days.
  ok = ok && d.Annee >= 1 && d.Mois >= 1 && d.Mois <= 12 && d.Jour >= 1 && d.Jour <= platform::JoursDuMois(d.Annee, d.Mois);
  if (!ok) vacancesErreurDate(fichier, e.Ligne(), texte);
  return d;
}

// The `vacances` elements of the zone's `zone` elements under `calendrier` elements, in
// document order (the path //calendrier/zone[@libelle="..."]/vacances).
std::vector<platform::TElementXml> vacancesElements(const platform::TDocumentXml& document, std::string_view libelle,
                                                    std::string_view fichier) {
  std::vector<platform::TElementXml> trouves;
  const platform::TElementXml racine = document.Racine();
  if (racine.EstNul()) return trouves;
  // An element with what its parent is: 1 a `calendrier`, 2 a `zone` of the label under one.
  std::vector<std::pair<platform::TElementXml, int>> pile{{racine, 0}};
  std::size_t visites = 0;
  const auto tropGrand = [&] {
    return EErreurVacances(Formater(TraduireOuCle("VacancesScolairesTropDElements"), {fichier}));
  };
  while (!pile.empty()) {
    auto [element, parent] = pile.back();
    pile.pop_back();
    if (++visites > MaxElementsFichierVacances) throw tropGrand();
    const std::string nom = element.Nom();
    if (parent == 2 && nom == "vacances") {
      if (trouves.size() >= MaxVacancesFichierVacances) throw tropGrand();
      trouves.push_back(element);
    }
    // What this element is to its children: a zone counts only directly under a calendrier, and a
    // vacances only directly under a matching zone.
    int moi = 0;
    if (nom == "calendrier") moi = 1;
    else if (parent == 1 && nom == "zone" && element.Attribut("libelle") == std::optional<std::string>(libelle)) moi = 2;
    const std::vector<platform::TElementXml> enfants = element.Enfants();
    // Children are pushed last to first so that the first is popped first. This keeps document
    // order, on which the early stop in LireVacancesScolairesTexte relies.
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) pile.emplace_back(*it, moi);
  }
  return trouves;
}

}  // namespace

TypeTableauVacancesScolaires LireVacancesScolairesTexte(std::string_view texte, std::string_view fichier,
                                                        std::int32_t y, std::uint8_t zone) {
  if (texte.size() > TailleMaxFichierVacances)
    throw EErreurVacances(Formater(TraduireOuCle("VacancesScolairesFichierTropGrand"),
                                   {fichier, static_cast<std::int64_t>(TailleMaxFichierVacances)}));
  platform::TDocumentXml document;
  try {
    document.Charger(texte, ProfondeurMaxFichierVacances);
  } catch (const platform::EErreurXml& e) {
    throw EErreurVacances(Formater(TraduireOuCle("VacancesScolairesFichierIllisible"), {fichier, e.what()}));
  }
  const std::vector<platform::TElementXml> elements = vacancesElements(document, LibelleZone(zone), fichier);
  TypeTableauVacancesScolaires resultat;
  if (elements.empty()) return resultat;
  // The end month of the first holiday decides the kind of the zone, even when it is skipped.
  const bool civile = vacancesLireDate(elements.front(), "fin", fichier).Mois < 7;
  for (const platform::TElementXml& e : elements) {
    TDateVacances fin = vacancesLireDate(e, "fin", fichier);
    // For year 2024, a calendar-year zone keeps holidays that end from December 2023 on and start
    // by January 2025; a school-year zone keeps those that end from August 2024 on and start by
    // August 2025. The end is tested before the start is read, so the start of a skipped holiday
    // is not checked.
    if (civile ? (fin.Annee < y - 1 || (fin.Annee == y - 1 && fin.Mois < 12))
               : (fin.Annee < y || (fin.Annee == y && fin.Mois < 8)))
      continue;
    TDateVacances debut = vacancesLireDate(e, "debut", fichier);
    if (civile ? (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > 1))
               : (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > 8)))
      break;
    if (civile) {
      // For year 2024, a holiday from 20 November 2023 to 5 January 2024 becomes 1 December 2023
      // to 5 January 2024.
      if (debut.Annee == y - 1 && debut.Mois < 12) debut = {y - 1, 12, 1};
      if (fin.Annee == y + 1 && fin.Mois > 1) fin = {y + 1, 1, 31};
    } else {
      if (debut.Annee == y && debut.Mois < 8) debut = {y, 7, 31};
      if (fin.Annee == y + 1 && fin.Mois > 8) fin = {y + 1, 8, 31};
    }
    resultat.push_back({debut.Valeur(), fin.Valeur()});
  }
  if (resultat.size() <= 2) resultat.clear();
  return resultat;
}

std::string CheminFichierVacances() {
  namespace fs = std::filesystem;
  const std::string dossiers[] = {platform::RepertoireDonneesUtilisateur(), platform::RepertoireExecutable()};
  for (const std::string& dossier : dossiers) {
    if (dossier.empty()) continue;
    const fs::path chemin = fs::path(dossier) / NomFichierVacances;
    std::error_code erreur;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    if (fs::is_regular_file(chemin, erreur)) return chemin.string();
  }
  return {};
}

TypeTableauVacancesScolaires LireVacancesScolaires(std::int32_t annee, std::uint8_t zone) {
  const std::string chemin = CheminFichierVacances();
  if (chemin.empty()) return {};
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier)
    throw EErreurVacances(Formater(TraduireOuCle("VacancesScolairesFichierIllisible"), {chemin, std::string()}));
  // One byte past the limit is enough to refuse a file too large, whatever its size says.
  std::string texte(TailleMaxFichierVacances + 1, '\0');
  fichier.read(texte.data(), static_cast<std::streamsize>(texte.size()));
  // Cuts the buffer to the bytes really read, or the trailing nulls would be parsed as part of the
  // document. A length still one past the limit is refused by the size test of
  // LireVacancesScolairesTexte.
  texte.resize(static_cast<std::size_t>(fichier.gcount()));
  return LireVacancesScolairesTexte(texte, chemin, annee, zone);
}

TSourceVacancesScolaires SourceVacancesFichier() { return &LireVacancesScolaires; }

std::int32_t AnneeScolaireDesVacances(std::uint8_t zone, double premier, double dernier) {
  const std::int32_t annee = platform::DecoderDate(premier).Annee;
  const double jour = static_cast<double>(static_cast<std::int64_t>(premier));
  // A first day of 1 September 2024 is 244 days after 1 January 2024 but 122 before 1 January
  // 2025, so the answer is 2025.
  if (ZoneAnneeCivile(zone))
    return jour - platform::EncoderDate(annee, 1, 1) > platform::EncoderDate(annee + 1, 1, 1) - jour ? annee + 1
                                                                                                      : annee;
  // A school year from 1 February to 30 June 2025 ends before 1 August 2025, so it is read as the
  // one begun in 2024.
  return platform::EncoderDate(annee, 8, 1) >= dernier ? annee - 1 : annee;
}

std::int32_t AnneeScolaireDesVacances(TContexteApplication& contexte, std::uint8_t zone) {
  const TGrilleSemaine g = GrilleCourante(contexte);
  return AnneeScolaireDesVacances(zone, g.DebutAnnee, g.FinAnnee);
}

bool VacancesDisponiblesPourZone(const TSourceVacancesScolaires& source, std::uint8_t zone, double premier,
                                 double dernier) {
  // The conditional makes a temporary function object; binding it to a const reference keeps it
  // alive until the end of the method.
  const TSourceVacancesScolaires& lire = source ? source : SourceVacancesFichier();
  if (zone != 0) return !lire(AnneeScolaireDesVacances(zone, premier, dernier), zone).empty();
  // The year is worked out again for each zone because the kind of zone can change it; the first
  // zone with holidays ends the search.
  for (std::uint8_t z = 0; z < NombreZonesAcademie; ++z)
    if (!lire(AnneeScolaireDesVacances(z, premier, dernier), z).empty()) return true;
  return false;
}

bool VacancesDisponiblesPourZone(TContexteApplication& contexte, const TSourceVacancesScolaires& source,
                                 std::uint8_t zone) {
  const TGrilleSemaine g = GrilleCourante(contexte);
  return VacancesDisponiblesPourZone(source, zone, g.DebutAnnee, g.FinAnnee);
}

bool AnneeAcademieDisponible(TContexteApplication& contexte, const TSourceVacancesScolaires& source) {
  // Zone 0 here widens the question to all the zones instead of answering no.
  return VacancesDisponiblesPourZone(contexte, source, ZoneAcademie(NumeroAcademiePrincipale(contexte.BaseCourante())));
}

}  // namespace brevanor
