#pragma once
// What the column editor's and the print column manager's tests share about the lists'
// placeholder columns: a neutral application side for the captions pass, each kind's
// placeholder with a column its lists do offer, and a catalogue whose placeholders are all
// offered and shown.
#include <cstdint>
#include <string_view>

#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/LibellesColonnes.h"

namespace brevanor::essai {

struct TServicesColonnesNeutres : IServicesColonnes {
  TReglagesColonnes Reglages() override { return {}; }
  void ActualiserListeCourante() override {}
  std::uint8_t GenreAffichageCourant() override { return 0; }
  void ActualiserAffichageCourant() override {}
  void AssertionDeveloppeur(std::string_view) override {}
};

// A kind's screen list (its print is the next number), its placeholder and a column offered.
struct TColonneBidonEssai {
  std::uint8_t Liste;
  const char* Bidon;
  const char* Offerte;
};
inline constexpr TColonneBidonEssai ColonnesBidonsEssai[] = {
    {listescatalogue::Cours, "ColCoursBidon", "ColCoursDuree"},
    {listescatalogue::Matieres, "ColMatiereBidon", "ColMatiereLibelle"},
    {listescatalogue::Professeurs, "ColProfBidon", "ColProfNom"},
    {listescatalogue::Groupes, "ColGroupeBidon", "ColGroupeNom"},
    {listescatalogue::Classes, "ColClasseBidon", "ColClasseNom"},
    {listescatalogue::Eleves, "ColEleveBidon", "ColEleveNom"},
    {listescatalogue::MEF, "ColMEFBidon", "ColLibelleMEF"},
    {listescatalogue::Salles, "ColSalleBidon", "ColSalleNom"},
    {listescatalogue::ServicesClasses, "ColServiceClasseBidon", "ColServiceClasseClasse"},
    {listescatalogue::ConseilProfesseurs, "ColParticipantBidon", "ColParticipantNom"},
    {listescatalogue::ConseilPersonnels, "ColParticipantBidon", "ColParticipantNom"},
    {listescatalogue::ConseilEleves, "ColParticipantBidon", "ColParticipantNom"},
    {listescatalogue::ConseilResponsables, "ColParticipantBidon", "ColParticipantNom"},
    {listescatalogue::Responsables, "ColResponsableBidon", "ColResponsableNom"},
};

// Every placeholder row of the catalogue, screen and print, offered and shown.
inline void MontrerColonnesBidons(TContexteCatalogue& contexte) {
  for (std::uint32_t n : contexte.Catalogue->NumerosEnOrdre()) {
    TLigneCatalogueColonne l = contexte.Catalogue->Lire(n);
    if (!EstColonneBidon(l.NumeroListe, l.Identifiant)) continue;
    l.Options = OptionsColonneCreation;
    contexte.Catalogue->Ecrire(n, l);
  }
}

}  // namespace brevanor::essai
