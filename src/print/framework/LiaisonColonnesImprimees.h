#pragma once
// The column organiser and the list logic's column manager joined: the organiser's
// column-organisation list as the manager fills and reads it, and the manager as the organiser
// and the print settings panel call it. Neither holds logic of its own: each call goes to the
// same operation of the other side.
#include "print/framework/OrganisateurColonnes.h"
#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

// The organiser as the manager's print list. A column's stored print width is the width of
// its catalogue row's first level, in screen pixels at true size.
class TListeParametrableOrganisateur : public IListeParametrable {
 public:
  explicit TListeParametrableOrganisateur(TOrganisateurColonnes& organisateur) : Organisateur(organisateur) {}

  void SetMasquee(bool masquee) override { Organisateur.SetMasquee(masquee); }
  void ViderColonnes() override { Organisateur.ViderColonnes(); }
  // The header painter stays the form's: the organiser draws its own cells.
  void AjouterColonne(const TColonneParametrable& colonne) override;
  std::vector<TColonneParametrable> Colonnes() override;
  void SetPositionColonne(std::string_view identifiant, std::int32_t position) override {
    Organisateur.SetPositionColonne(identifiant, position);
  }
  void SetColonneAffichee(std::string_view identifiant, bool affichee) override {
    Organisateur.SetColonneAffichee(identifiant, affichee);
  }
  std::int32_t LargeurDepuisStockee(const TLigneCatalogueColonne& ligne) override;
  void LargeurVersStockee(std::int32_t largeur, TLigneCatalogueColonne& ligne) override;
  std::int32_t NiveauxTri() override { return Organisateur.NiveauxTri(); }
  void SetTitresTri(const std::vector<std::string>& titres) override { Organisateur.SetTitresTri(titres); }
  std::string ColonneTri(std::int32_t niveau) override { return Organisateur.ColonneTri(niveau); }
  void SelectionnerTri(std::int32_t niveau, std::string_view identifiant) override {
    Organisateur.SelectionnerTri(niveau, identifiant);
  }
  std::int32_t NombreColonnesDansZone() override { return Organisateur.NombreColonnesDansZone(); }
  std::string NomColonneALaPosition(std::int32_t position) override {
    return Organisateur.NomColonneALaPosition(position);
  }
  std::int32_t LargeurZoneColonne(std::string_view identifiant) override {
    return Organisateur.LargeurZoneColonne(identifiant);
  }

 private:
  TOrganisateurColonnes& Organisateur;
};

// The manager as the organiser and the panel call it, slot for slot: the widths and order
// written back, the transfer lists filled again, the sort columns read (level n: the flag of
// that level), the transfer list's buttons, its changes and its passing requests.
class TGestionnaireColonnesImp : public IGestionnaireColonnesImp {
 public:
  explicit TGestionnaireColonnesImp(IGestionnaireColonnes& gestionnaire) : Gestionnaire(gestionnaire) {}

  void ActualiserInfosColonnes() override { Gestionnaire.EnregistrerColonnes(); }
  void ColonneDeplacee() override { Gestionnaire.RemplirTransfert(); }
  // Levels 1 and 2; another level reads nothing.
  void TrierColonnes(std::int32_t niveau) override;
  void ClicBoutonBas(std::uint32_t haute, std::uint32_t basse) override { Gestionnaire.DescendreColonne(haute, basse); }
  void ClicBoutonHaut(std::uint32_t haute, std::uint32_t basse) override { Gestionnaire.MonterColonne(haute, basse); }
  bool AutoriserBoutonBas() override { return Gestionnaire.AutoriserBoutonBas(); }
  bool AutoriserBoutonHaut() override { return Gestionnaire.AutoriserBoutonHaut(); }
  void ListeModifiee() override { Gestionnaire.AppliquerTransfert(); }
  bool AutoriserPassage(std::uint32_t element) override { return Gestionnaire.PeutRetirerColonne(element); }

 private:
  IGestionnaireColonnes& Gestionnaire;
};

}  // namespace brevanor
