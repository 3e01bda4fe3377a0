/*
 * Turns the four numbers of a program version into display text and reads them back from dotted
 * text. The labelled forms build a product name first and share AvecNombres for the numbers after
 * it, while the numeric form joins all four with dots. The program's own version, fetched through
 * InitialiserVersion, feeds the convenience functions and supplies the fallback for parts that
 * cannot be read.
 */
#include "app/application/VersionProgramme.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "app/application/Application.h"
#include "netbase/NetBase.h"

namespace brevanor {
namespace {

constexpr std::string_view codeProduitVersion = "ZOK";
constexpr std::string_view nomProduitVersion = "ZOK Vedaderir";

// The numbers are stored as they lie in the record and shown signed.
int Signe(std::uint32_t nombre) { return static_cast<int>(static_cast<std::int32_t>(nombre)); }

// VersionEnTexte calls this from major 11 upwards, so there 2005 stands for version 11 alone.
std::string_view AnneeProduit(int majeure) {
  if (majeure >= 14) return "2008";
  if (majeure == 13) return "2007";
  if (majeure == 12) return "2006";
  return "2005";
}

// The label followed by the minor number, its release and its build as far as the count asks.
std::string AvecNombres(std::string libelle, const TVersionLogiciel& version, int nombres) {
  // No dot precedes the minor number: the caller has already ended the label with its own
  // separator. A count below 2 leaves the label as it is.
  if (nombres >= 2) libelle += std::to_string(Signe(version.Mineure));
  if (nombres >= 3) libelle += "." + std::to_string(Signe(version.Release));
  if (nombres >= 4) libelle += "." + std::to_string(Signe(version.Build));
  return libelle;
}

std::string_view MentionPays(int codePays) {
  switch (codePays) {
    case 2:
      return " - be";
    case 3:
      return " - ch";
    default:
      return {};
  }
}

std::string SansBlancsAutour(std::string texte) {
  const std::size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// A part of the text as a whole 32-bit number, or the default of its place.
std::uint32_t NombreOuDefaut(std::string_view partie, std::uint32_t defaut) {
  std::int32_t n = 0;
  const auto [fin, erreur] = std::from_chars(partie.data(), partie.data() + partie.size(), n);
  // The whole part must be consumed, so "12b" falls back to the default, as does a value beyond 32
  // signed bits. "-1" is accepted, stored as 4294967295 and shown as -1 again by Signe.
  if (partie.empty() || erreur != std::errc{} || fin != partie.data() + partie.size()) return defaut;
  return static_cast<std::uint32_t>(n);
}

}  // namespace

void InitialiserVersion(TVersionLogiciel& version) { version = VersionProgrammeBase(); }

std::string VersionEnTexte(const TVersionLogiciel& version, int nombres, std::string_view nomProduit) {
  const int majeure = Signe(version.Majeure);
  std::string libelle;
  if (majeure < 11) {
    libelle = std::to_string(majeure);
    if (nombres > 1) libelle += ".";
  } else {
    libelle = nomProduit.empty() ? codeProduitVersion : nomProduit;
    libelle += " ";
    libelle += AnneeProduit(majeure);
    if (nombres > 1) libelle += " - ";
  }
  return AvecNombres(std::move(libelle), version, nombres);
}

std::string TexteVersionNumerique(const TVersionLogiciel& version) {
  return std::to_string(Signe(version.Majeure)) + "." + std::to_string(Signe(version.Mineure)) + "." +
         std::to_string(Signe(version.Release)) + "." + std::to_string(Signe(version.Build));
}

std::string TexteVersionCourante() {
  TVersionLogiciel version;
  InitialiserVersion(version);
  return TexteVersionNumerique(version);
}

// "14.x.3" sets the major to 14, the minor to the program's own and the release to 3. The loop
// does not write places the text does not reach, so the build is left alone; anything after a
// fourth part is ignored.
void LireVersion(std::string_view texte, TVersionLogiciel& version) {
  TVersionLogiciel defauts;
  InitialiserVersion(defauts);
  version.FixerProduit(codeProduitVersion);
  // Both arrays are indexed by the same rank, so their order must match the order of the parts in
  // the text.
  const std::array<std::uint32_t*, 4> places{&version.Majeure, &version.Mineure, &version.Release, &version.Build};
  const std::array<std::uint32_t, 4> valeursDefaut{defauts.Majeure, defauts.Mineure, defauts.Release, defauts.Build};
  std::size_t rang = 0;
  std::size_t debut = 0;
  while (debut < texte.size() && rang < places.size()) {
    std::size_t fin = texte.find('.', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    *places[rang] = NombreOuDefaut(texte.substr(debut, fin - debut), valeursDefaut[rang]);
    ++rang;
    // Steps past the dot; after the last part this exceeds the length and ends the loop.
    debut = fin + 1;
  }
}

std::string TexteVersionDe(const TVersionLogiciel& version, bool nomLong, bool /*avecMention*/, int type,
                           const TApplicationBrevanor* application) {
  std::string texte;
  if (application != nullptr)
    texte = nomLong ? application->NomProduit() : application->CodeProduit();
  else
    texte = nomLong ? nomProduitVersion : codeProduitVersion;
  texte += MentionPays(CodePaysProgramme);
  // The type works as a count: 0 gives the name and country, 1 adds the year, 2 to 4 add the
  // minor, release and build. Without an application or country mention, the long name with type
  // 3, minor 2 and release 5 gives "ZOK Vedaderir 2008 - 2.5".
  if (type >= 1) texte += " 2008";
  if (type > 1) texte += " - ";
  // Trimming matters when the name supplied by the application carries spaces at its ends.
  return SansBlancsAutour(AvecNombres(std::move(texte), version, type));
}

std::string TexteVersion(bool nomLong, bool avecMention, int type, const TApplicationBrevanor* application) {
  TVersionLogiciel version;
  InitialiserVersion(version);
  return TexteVersionDe(version, nomLong, avecMention, type, application);
}

}  // namespace brevanor
