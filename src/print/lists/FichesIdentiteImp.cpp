/*
 * Gathers the people an identity print covers, prepares the report options and draws the
 * guardians' list as a table. People come either from the plain sources or, when a meeting session
 * is given, from its scopes; counting and gathering make the same choice, so a count matches its
 * own origin. For guardians, the display's sort state is shared: it is overwritten during a
 * gathering and then put back. The resulting table is handed to the printable, which turns it into
 * a list source when a run starts, then sets up columns and draws rows block by block. One column
 * numbering, the index in ColonnesListeResponsables, links sort columns, cell texts and captions.
 */
#include "print/lists/FichesIdentiteImp.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/lists/ColonnesOrganisateurImp.h"
#include "print/lists/RessourcesRencontreImp.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableListeResponsable, TImprimableListe)

namespace {

constexpr TChaineDeRessource RS_ListeResponsable{"FicImpResponsableFicheIdent_RS_ListeResponsable",
                                                 "Liste des responsables"};
// Index of "ColResponsableAvecSMS" in ColonnesListeResponsables; it must move with that array,
// since this column is drawn as a picture and has no text.
constexpr std::int32_t ColonneAvecSMS = 15;

}  // namespace

const TDeclarationFicheIdentite DeclarationFicheIdentiteProfesseur{
    "TFicheImpProfesseurFicheIdent", ChoixListeImpProfesseurs, 553, 435, "FicImpProfesseurFicheIdentTitreFenetre",
    "FicImpProfesseurFicheIdentTitreFenetre", 6, 10};
const TDeclarationFicheIdentite DeclarationFicheIdentiteEleve{
    "TFicheImpInfosEleveIdent", ChoixListeImpEleves, 560, 430, "FicImpInfosEleveIdentBarTitreFenetre",
    "FicImpInfosEleveIdentTitre", 5, 20};
const TDeclarationFicheIdentite DeclarationFicheIdentiteResponsable{
    "TFicheImpResponsableFicheIdent", ChoixListeImpResponsables, 553, 670, "FicImpResponsableFicheIdentTitreFenetre",
    "FicImpResponsableFicheIdentTitreFenetre", 5, 20};
const TDeclarationFicheIdentite DeclarationFicheRencontreResponsable{
    "TFicheImpResponsableFicheRencontre", ChoixListeImpResponsables, 553, 435,
    "FicImpResponsableFicheIdentTitreFenetre", "FicImpResponsableFicheIdentTitreFenetre", 6, 10};

// ---- People

TTableRessourcesImp TPersonnesFicheIdentite::Personnes(std::int32_t choix) {
  TTableRessourcesImp t(16);
  // Tested before the cast to uint8_t below, which would otherwise wrap a bad choice into a valid
  // one: 256 would become 0.
  if (choix < ChoixImpSelection || choix > ChoixImpTout) return t;
  if (Rencontres != nullptr)
    TListeRessourcesRencontreImp::AjouterRessources(*Rencontres, choix, Declaration.GenreListe, t);
  else
    TListeRessourcesImp::RemplirTable(Sources, Declaration.GenreListe, static_cast<std::uint8_t>(choix), &t);
  return t;
}

TTableRessourcesImp TPersonnesFicheIdentite::PersonnesTriImpression(std::int32_t choix,
                                                                    const std::function<void()>& appliquer,
                                                                    const std::function<void()>& restaurer) {
  // Built before appliquer runs, so the destructor restores even when appliquer itself throws
  // halfway. On the normal path the returned table is complete before the restore happens.
  struct garde {
    const std::function<void()>& r;
    ~garde() {
      if (r) r();
    }
  } g{restaurer};
  if (appliquer) appliquer();
  return Personnes(choix);
}

std::vector<TEntreeRessourceImp> TSourcesResponsablesImp::Liste(std::int32_t genreListe, std::uint8_t choix) {
  std::vector<TEntreeRessourceImp> r;
  // Indexed by the data choice, so the order matters: 0 selection, 1 extraction, 2 all. A choice
  // of 3 or more is turned away before the array is read.
  static constexpr std::uint8_t sources[] = {SourceSelection, SourceExtraits, SourceTous};
  if (genreListe != ChoixListeImpResponsables || choix >= std::size(sources)) return r;
  TContenuListe contenu(Genre);
  RemplirListeResponsables(contenu, Tri.ColonneTri1, Tri.ColonneTri2, sources[choix]);
  for (std::uint32_t g : contenu.RessourcesTriees()) r.push_back({g, GenreImpResponsable, 0});
  return r;
}

// Works only if tri is the same object that the source behind personnes sorts by; changing another
// copy would leave the gathering in display order.
TTableRessourcesImp ResponsablesTriImpression(TPersonnesFicheIdentite& personnes, std::int32_t choix,
                                              TEtatTriResponsables& tri, IServicesColonnesImprimees& colonnes) {
  // A copy by value, not a reference: the first lambda overwrites tri, and the second needs the
  // old columns to put back.
  const TEtatTriResponsables affichage = tri;
  return personnes.PersonnesTriImpression(
      choix,
      [&] {
        const auto colonne = [&](std::int32_t niveau, std::uint8_t actuelle) {
          const std::int32_t c = colonnes.ColonneTriImpression(ListeImpResponsables, niveau);
          // The range is checked on the signed value before narrowing to uint8_t. For example, 3
          // becomes the sort column, while 0 or -1 keeps the display's column for that level.
          return c > 0 && c < static_cast<std::int32_t>(NombreColonnesResponsables) ? static_cast<std::uint8_t>(c)
                                                                                     : actuelle;
        };
        tri.ColonneTri1 = colonne(1, tri.ColonneTri1);
        tri.ColonneTri2 = colonne(2, tri.ColonneTri2);
      },
      [&] { tri = affichage; });
}

std::array<std::int32_t, 3> TPersonnesFicheIdentite::Comptes() {
  std::array<std::int32_t, 3> c{};
  if (Rencontres != nullptr) {
    const auto r = TListeRessourcesRencontreImp::CompterRessources(*Rencontres, Declaration.GenreListe);
    // Only the first figure of each scope's count is kept.
    for (std::size_t i = 0; i < 3; ++i) c[i] = r[i][0];
    return c;
  }
  TNombresParChoix n;
  TListeRessourcesImp::CompterRessources(Sources, Declaration.GenreListe, false, n);
  for (std::size_t i = 0; i < 3; ++i) c[i] = TotalRessources(n[i]);
  return c;
}

std::string TPersonnesFicheIdentite::TexteRefus() {
  // Only the total decides: an empty selection is not refused as long as somebody exists under the
  // "all" choice.
  return Comptes()[ChoixImpTout] == 0 ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

void PreparerOptionsFichesIdentite(TRapportListeZOK& rapport, const TDeclarationFicheIdentite& d) {
  TOptionsImprimableListe& o = rapport.GetOptionsListe();
  o.AvecTitre = false;
  o.Titre.clear();
  // Without a document title key, the report's title stays as it was.
  if (d.CleTitreDocument != nullptr) rapport.Options().TitreRapport = TraduireOuCle(d.CleTitreDocument);
}

// ---- Guardian modes

void TModesFicheResponsable::LireOptionsMode(TProprietes& sac, TRapportListeZOK& rapport) const {
  if (ChoixImp == ModeListe) {
    // Set before the saved options are read, so it acts as a default; unlike in sheet mode, it is
    // not set again afterwards.
    rapport.GetOptionsListe().Titre = TexteRessource(RS_ListeResponsable);
    TModesFiche::LireOptionsMode(sac, rapport);
    return;
  }
  PreparerOptionsFichesIdentite(rapport, DeclarationFicheIdentiteResponsable);
  TModesFiche::LireOptionsMode(sac, rapport);
  PreparerOptionsFichesIdentite(rapport, DeclarationFicheIdentiteResponsable);
}

// ---- Guardians' list

std::string TexteCelluleResponsable(TNetBase* base, std::uint32_t responsable, std::int32_t colonne,
                                    const std::function<std::string(std::uint32_t)>& civilite,
                                    const std::function<std::string(std::uint32_t)>& ville,
                                    const std::function<std::string(std::uint32_t)>& pays) {
  TypeResponsable r;
  if (!TAccesResponsables::LireArticle(base, responsable, r)) return {};
  // An unset function or a record number of 0 gives an empty text, so callers may leave out any of
  // the three lookups.
  const auto appeler = [](const std::function<std::string(std::uint32_t)>& f, std::uint32_t n) {
    return f && n != 0 ? f(n) : std::string();
  };
  // The case numbers are positions in ColonnesListeResponsables, so inserting a name there shifts
  // them: 9 is "ColResponsableVille" and 14 "ColResponsableEmail". Columns 0, 15 and 16 fall to
  // the default.
  switch (colonne) {
    case 1: return appeler(civilite, r.Civilite);
    case 2: return LireTexteCourt(&r.Nom);
    case 3: return LireTexteCourt(&r.Prenoms);
    case 4: return LireTexteCourt(&r.Adresse1);
    case 5: return LireTexteCourt(&r.Adresse2);
    case 6: return LireTexteCourt(&r.Adresse3);
    case 7: return LireTexteCourt(&r.Adresse4);
    case 8: return LireTexteCourt(&r.CodePostal);
    case 9: return appeler(ville, r.Ville);
    case 10: return appeler(pays, r.Pays);
    case 11: return LireTexteCourt(&r.Telephone);
    case 12: return LireTexteCourt(&r.TelephonePortable);
    case 13: return LireTexteCourt(&r.AutreTelephone);
    case 14: return LireTexteCourt(&r.EMail);
    default: return {};
  }
}

void TImprimableListeResponsable::AppliquerPolices() {
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

void TImprimableListeResponsable::Commencer() {
  // Emptied first so that a second run does not print the guardians of the previous one again.
  // With no table set, the run starts without a source.
  Sources.Vider();
  if (Ressources != nullptr) Sources.Ajouter(CreerPossede<impression::TListeRessources>(*Ressources));
  TImprimableListe::Commencer();
}

void TImprimableListeResponsable::PreparerColonnes(TBlocImpression&) {
  TListe* l = ListeCourante();
  if (l == nullptr) return;
  AjouterColonnesOrganisateur(Liste, *l->Colonnes, Rapport.Convertisseur(), [](std::string_view id) {
    // The search skips the placeholder at index 0, which leaves 0 free to mean "not one of our
    // columns". "ColResponsableNom" gives 2; an unknown identifier gives 0.
    const auto it = std::find(ColonnesListeResponsables.begin() + 1, ColonnesListeResponsables.end(), id);
    return it == ColonnesListeResponsables.end() ? 0 : static_cast<std::int32_t>(it - ColonnesListeResponsables.begin());
  });
}

bool TImprimableListeResponsable::DessinerElements(TBlocImpression& bloc) {
  auto* l = dynamic_cast<impression::TListeRessources*>(ListeCourante());
  if (l == nullptr || bloc.Canevas == nullptr) return false;
  TCanevasImp& c = *bloc.Canevas;
  // Read before any row is drawn, because the loop below moves the list on. The result therefore
  // tells whether rows were left on entry, not whether some remain: a block that draws the last
  // guardian still returns true.
  const bool restait = !l->LignesFinies();
  const std::int32_t n = l->Colonnes->NombreColonnes();
  const std::uint8_t cotes = BordureHaut | BordureDroite | BordureBas | BordureGauche;
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  for (std::int32_t i = 0; i < n; ++i) {
    const TRect r = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
    TDessinImp::Remplir(c, r, clSilver);
    std::string titre;
    std::uint32_t numero = 0;
    const std::int32_t colonne = l->Colonnes->Colonne(i).Identifiant;
    // A column the catalogue does not find keeps an empty caption, but its grey cell and borders
    // are still drawn so the header stays aligned with the rows.
    if (TrouverColonneImprimee(Catalogue, Mode, ListeImpResponsables,
                               ColonnesListeResponsables[static_cast<std::size_t>(colonne)], numero))
      titre = Catalogue.Lire(numero).TitreLong;
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, titre);
    TImprimableOldListe::DessinerBordures(c, r, clBlack, cotes);
  }
  bloc.AvancerLignes(1, true);
  // Sets the list font again after the header switched it to bold.
  AppliquerPoliceListe(c);
  // Room is checked before each row, and the list moves on only after the row is handled. The
  // guardian that does not fit stays current, and the next call starts with it under a new header.
  while (!l->LignesFinies() && ResteLaPlace(bloc, bloc.HauteurLigne)) {
    const std::uint32_t g = l->RessourceCourante().first;
    if (TAccesResponsables::Existe(Base, g)) {
      // This record serves only the SMS mark; the text cells read the guardian again through
      // TexteCelluleResponsable.
      TypeResponsable r;
      (void)TAccesResponsables::LireArticle(Base, g, r);
      for (std::int32_t i = 0; i < n; ++i) {
        const TRect cellule = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
        const std::int32_t colonne = l->Colonnes->Colonne(i).Identifiant;
        if (colonne == ColonneAvecSMS) {
          // With no flag or no picture function the cell stays blank, though its borders are still
          // drawn below.
          if (r.AvecSMS != 0 && Image) {
            TRect carre = cellule;
            TImprimableOldListe::CentrerCarre(carre, 0.875);
            DessinerImageListe(c, carre, clWhite, Image("CocheVerte"));
          }
        } else {
          DessinerTexte(c, cellule, ".", true, AlignCentreV, AlignGauche,
                        TexteCelluleResponsable(Base, g, colonne, Civilite, Ville, Pays));
        }
        TImprimableOldListe::DessinerBordures(c, cellule, clBlack, cotes);
      }
      bloc.AvancerLignes(1, true);
    }
    // Outside the existence test on purpose of progress: a guardian gone from the base takes no
    // row, but must still be passed over or the loop would never end.
    l->LigneSuivante();
  }
  return restait;
}

}  // namespace brevanor
