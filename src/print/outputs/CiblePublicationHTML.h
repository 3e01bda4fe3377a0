#pragma once
// The publication target: a grid print run laid out one grid per page, each page written as a
// PNG picture with the XML description that names it into the kind folder of its resources,
// then our own site pages around them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "print/outputs/CiblesEcranPDF.h"
#include "print/timetables/PublicationHTML.h"

namespace brevanor {

class TNetBase;
class TOptionsImprimableGrilleZOK;
class ISessionConseilsImp;

// The names the site shows, read from a base: teachers in their publication form, classes,
// class parts as class and part, rooms, students; council sessions through the names given.
class TNomsPublicationBase : public INomsPublication {
 public:
  explicit TNomsPublicationBase(TNetBase* base) : Base(base) {}
  TNetBase* Base;
  std::string Titre;  // the site's title; empty: "Emplois du temps"
  std::function<std::optional<std::string>(std::uint32_t)> NomSession;  // none: no session

  std::optional<std::string> NomRessource(std::uint8_t genreSite, std::uint32_t ident) const override;
  std::optional<std::string> NomPeriode(std::uint32_t ident) const override;
  std::string TitreDossier(std::int32_t dossier) const override;
  std::string TitreSite() const override;
};

class TCiblePublicationHTMLEmploi : public TCibleRapportEcran {
  BV_CLASSE(TCiblePublicationHTMLEmploi)

 public:
  // The genre (1 to 3) is fixed; another raises std::invalid_argument.
  TCiblePublicationHTMLEmploi(TRapport* rapport, std::uint8_t genre, TDossierPublication dossier,
                              const INomsPublication& noms,
                              TPeripheriqueEcranImp peripherique = TPeripheriqueEcranImp{});

  const std::uint8_t GenrePublication;
  TDossierPublication Dossier;
  const INomsPublication& Noms;
  // The kind folder of the current display, prepared before the run.
  std::int32_t DossierCourant = 0;
  // The program's version written in the descriptions.
  std::string Version = std::string(VersionSitePublication);

  // One grid per page, footnotes after each page.
  void Debuter() override;
  // Rebuilds an older site, prepares the kind folder (false when it cannot be), publishes
  // every page and builds the site pages of the folders written.
  bool Executer() override;
  // Lays the run out and publishes its pages; the run ended whatever happens.
  void PublierPages();
  // Page n: its picture, then the description naming it. A year grid that replaces its
  // resource's period files first sets their publication dates back (when that is refused the
  // message is shown and the files stay). Raises EExceptionImpressionAnnoncee
  // naming the file when the kind folder or a file cannot be written (the old file stays).
  void PublierPage(std::int32_t page, std::int32_t rang, std::vector<TImagePubliee>& liste, bool premiere,
                   std::uint32_t ressource);
  // Republishes one grid from its description: a report of the code's resource alone with the
  // description's options (bounded), its weeks and period, footnotes to the description; genres
  // 1 and 2 then record the resource's publication now. Raises EErreurDescriptionPublication
  // for a description that does not read, EExceptionImpressionAnnoncee for a write that fails.
  static void RepublierGrille(TNetBase* base, const TDossierPublication& dossier, const INomsPublication& noms,
                              const TCodeGrillePubliee& code, const std::string& texte,
                              const ISessionConseilsImp* session = nullptr);
  // Every grid of a kind folder republished, then its site pages built.
  static std::int32_t RepublierDossier(TNetBase* base, const TDossierPublication& dossier,
                                       const INomsPublication& noms, std::int32_t genre,
                                       const ISessionConseilsImp* session = nullptr);

  // The folders written by the last run.
  const std::vector<std::int32_t>& DossiersPublies() const { return dossiers_; }

  // The forced options of a publication run; with the footnote flag the footnotes go to the
  // description, not onto the picture.
  static void ForcerOptions(TOptionsImprimableGrilleZOK& options, bool sansRenvois);

 private:
  std::vector<std::int32_t> dossiers_;
};

}  // namespace brevanor
