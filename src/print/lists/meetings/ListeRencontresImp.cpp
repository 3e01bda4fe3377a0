#include "print/lists/meetings/ListeRencontresImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableListeRencontres, TImprimableListeRessources)

namespace {

constexpr std::uint8_t tousCotesLr = BordureHaut | BordureDroite | BordureBas | BordureGauche;
constexpr std::size_t texteHeure = 0, texteDuree = 1, texteProfesseur = 2, texteEleve = 3, texteMatiere = 4,
                      texteSalle = 5, texteResponsables = 6;
constexpr std::size_t valeurVoeuProf = 0, valeurVoeuFamille = 1, valeurEtat = 2, valeurPriorite = 3;

}  // namespace

// ---- Rows

TPagesRencontres::TPagesRencontres(TNetBase* base, std::int32_t lignesParPage)
    : Base(base), Pages(lignesParPage, SorteBlancheRencontres) {}

TLigneListeRessource& TPagesRencontres::Ligne(std::int32_t sorte) {
  TLigneListeRessource& l = Pages.Ajouter();
  l.Sorte = sorte;
  l.Ressource = Ressource;
  l.GenreImp = GenreImp;
  l.Textes.assign(7, std::string());
  l.Valeurs = {0, 0, 3, 0};
  return l;
}

void TPagesRencontres::Titre(bool suite) {
  if (TitreCourant == nullptr) return;
  std::string t = *TitreCourant;
  if (suite) t += " " + TraduireOuCle("FicImpListeRencontreSuite");
  Ligne(SorteTitreRencontres).Textes[0] = CouperTexteListe(t, 100);
  Ligne(SorteBlancheRencontres);
}

void TPagesRencontres::EnTetes() {
  TLigneListeRessource& t1 = Ligne(SorteT1Rencontres);
  t1.Textes = {TraduireOuCle("FicImpListerencontreHeure"),          TraduireOuCle("WinConstDuree"),
               TraduireOuCle("WinConstProfesseur"),                 TraduireOuCle("WinConstEleve"),
               TraduireOuCle("FicImpDesiderataParentsElevesMatiere"), TraduireOuCle("FicImpListerencontreSalle"),
               TraduireOuCle("FicImpListerencontreResponsables")};
  TLigneListeRessource& t2 = Ligne(SorteT2Rencontres);
  t2.Textes[texteProfesseur] = t2.Textes[texteResponsables] = TraduireOuCle("WinConstNom");
}

void TPagesRencontres::Rencontre(const TVoeuRencontreImp& v) {
  const TRencontreImp& r = v.Rencontre;
  TLigneListeRessource& l = Ligne(SorteListeRencontres);
  l.Textes[texteHeure] = r.Place >= 1440 ? TraduireOuCle("FicImpListerencontreNonPlace") : HeuresMinutesRencontre(r.Place);
  l.Textes[texteDuree] = std::to_string(r.Duree) + " " + TraduireOuCle("WinConstAbreviationMinute");
  l.Textes[texteProfesseur] = CouperTexteListe(RognerImp(NomProfesseurRencontre(Base, r.Professeur, FormatProfesseur)), 100);
  l.Textes[texteEleve] = CouperTexteListe(v.NomEleve, 50);
  std::string responsables;
  const std::uint32_t g1 = r.Responsables.size() > 0 ? r.Responsables[0] : 0;
  const std::uint32_t g2 = r.Responsables.size() > 1 ? r.Responsables[1] : 0;
  if (g1 != 0) {
    responsables = CiviliteNomResponsable(Base, g1);
    if (g2 != 0) responsables += " " + TraduireOuCle("FicImpListerencontreEt") + " " + CiviliteNomResponsable(Base, g2);
  } else if (g2 != 0) {
    responsables = CiviliteNomResponsable(Base, g2);
  }
  l.Textes[texteResponsables] = CouperTexteListe(responsables, 255);
  l.Textes[texteMatiere] = CouperTexteListe(LibelleMatiereRencontre(Base, r.Matiere), 100);
  l.Textes[texteSalle] = CouperTexteListe(v.Salle, 15);
  l.Valeurs = {r.VoeuProfesseur, r.VoeuEleve, r.Etat, v.Priorite};
}

void TPagesRencontres::Fin() {
  Ligne(SorteBlancheRencontres);
  Ligne(SorteLegendeRencontres).Textes[0] = TraduireOuCle("FicImpListeRencontreLegendePriorite");
  if (!Pages.EnHautDePage()) Pages.CompleterPage();
}

void TPagesRencontres::EcrireListe(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t ressource,
                                   std::int16_t genreImp, const std::string* titre) {
  const std::int32_t L = Pages.LignesParPage();
  // The headings and one meeting with the blank and legend rows under it must fit a page.
  if (L < (titre != nullptr ? 2 : 0) + 2 + 4) throw EExceptionImpressionImpossibleEspace("");
  Ressource = ressource;
  GenreImp = genreImp;
  TitreCourant = titre;
  Titre(false);
  EnTetes();
  for (const TVoeuRencontreImp& v : voeux) {
    const std::int32_t d = Pages.Nombre() % L;
    if (d == 0 || d + 3 >= L) {
      if (d != 0) Pages.CompleterPage();
      Titre(true);
      EnTetes();
    }
    Rencontre(v);
  }
  Fin();
}

void TPagesRencontres::EcrireListeAffichage(const std::vector<TVoeuRencontreImp>& voeux) {
  if (Pages.LignesParPage() < 3) throw EExceptionImpressionImpossibleEspace("");
  Ressource = 0;
  GenreImp = -1;
  TitreCourant = nullptr;
  EnTetes();
  for (const TVoeuRencontreImp& v : voeux) {
    if (Pages.EnHautDePage()) EnTetes();
    Rencontre(v);
  }
  Fin();
}

// ---- Cells

void TImprimableListeRencontres::DefinirColonnes() {
  EnTetePriorite.clear();
  static constexpr std::int32_t poids[] = {90, 60, 30, 180, 30, 200, 300, 30, 150, 60};
  const double u = LargeurImprimable() * 10;
  for (std::int32_t k = 1; k <= 10; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerCase(k, ligne, r, c);
        },
        static_cast<std::int32_t>(poids[k - 1] * u / 1130));
}

void TImprimableListeRencontres::DessinerCase(std::int32_t k, std::int32_t ligne, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlancheRencontres) return;
  const std::int32_t taille = c.Police.Taille();
  struct TTaille {
    TCanevasImp& C;
    std::int32_t T;
    ~TTaille() { C.Police.SetTaille(T); }
  } garde{c, taille};
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : std::string_view(); };
  TRect r = cellule;
  const auto enTete = [&](std::string_view t, bool enHaut) {
    DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, tousCotesLr,
                    DT_CENTER | (enHaut && ListeAffichage ? 0 : DT_VCENTER), t);
  };
  // The text of each column's cell in the row's texts (none for the wish columns).
  static constexpr std::int32_t textes[] = {-1, texteHeure, texteDuree, -1, texteProfesseur, -1, texteEleve,
                                            texteResponsables, -1, texteMatiere, texteSalle};
  switch (l.Sorte) {
    case SorteTitreRencontres:
      if (k != 1) return;
      EtendueColonnes(r, 1, 10);
      EtendueLignes(r, ligne, ligne + 1);
      DessinerFond(c, r, true, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      c.Police.SetTaille(taille + 1);
      DessinerTexte(c, r, ".", true, DT_VCENTER, texte(0));
      return;
    case SorteLegendeRencontres:
      if (k != 1) return;
      EtendueColonnes(r, 1, 10);
      EtendueLignes(r, std::max(ligne - 1, GetOptionsOldListe().NombreLignesEnTete), ligne);
      AppliquerPolice(c, clBlack, 0);
      DessinerTexte(c, r, ".", true, DT_VCENTER, EnTetePriorite + " : " + std::string(texte(0)));
      return;
    case SorteT1Rencontres:
      switch (k) {
        case 3: {
          EtendueLignes(r, ligne, ligne + 1);
          std::string t = TraduireOuCle("FicAffListeRencontrePriorite");
          AppliquerPolice(c, clBlack, StyleGras);
          (void)Raccourcir(t, c, 0, ".", r);
          EnTetePriorite = t;
          enTete(t, false);
          return;
        }
        case 4: EtendueColonnes(r, 4, 5); enTete(texte(texteProfesseur), true); return;
        case 7: EtendueColonnes(r, 7, 8); enTete(texte(texteResponsables), true); return;
        case 5: case 8: return;
        default:
          EtendueLignes(r, ligne, ligne + 1);
          enTete(texte(static_cast<std::size_t>(textes[k])), false);
          return;
      }
    case SorteT2Rencontres:
      switch (k) {
        case 4: enTete(texte(texteProfesseur), true); return;
        case 7: enTete(texte(texteResponsables), true); return;
        case 5: case 8: enTete("Des.", true); return;
        default: return;  // under the first header row's cell
      }
    case SorteListeRencontres: {
      if (k == 5 || k == 8) {
        DessinerFond(c, r, true, clWhite);
        const auto voeu = static_cast<std::uint8_t>(l.Valeurs[k == 5 ? valeurVoeuProf : valeurVoeuFamille]);
        TRect carre = r;
        CentrerCarre(carre, 0.75);
        if (const char* nom = ImageVoeuRencontre(voeu); nom != nullptr && Image)
          if (const IImageImp* i = Image(nom)) DessinerImage(c, carre, clWhite, EstNoirEtBlanc(), i);
        DessinerBordures(c, r, clBlack, tousCotesLr);
        return;
      }
      const std::string priorite = std::to_string(l.Valeurs[valeurPriorite] + 1);
      if (k == 3) {
        if (ListeAffichage) {
          DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, tousCotesLr, DT_CENTER | DT_VCENTER, priorite);
        } else {
          DessinerFond(c, r, true, clWhite);
          AppliquerPolice(c, clBlack, 0);
          DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, priorite);
          DessinerBordures(c, r, clBlack, tousCotesLr);
        }
        return;
      }
      const std::uint32_t etat = l.Valeurs[valeurEtat];
      std::uint32_t format = DT_VCENTER;
      std::string t(texte(static_cast<std::size_t>(textes[k])));
      if (k == 1 && etat != 0 && etat != 4) format |= DT_RIGHT;
      if (k == 2) {
        format |= DT_RIGHT;
        t += " ";
      }
      DessinerCellule(c, r, true, CouleurEtatRencontre(etat), 0, clWhite, tousCotesLr, format, t);
      return;
    }
    default: return;
  }
}

// ---- The parents and teachers meeting list

namespace {

using TGMl = IContenuListeRessource::TGroupeMembre;
using TOMl = IContenuListeRessource::TOptionMembre;
using TGCMl = IContenuListeRessource::TGenreControleMembre;

constexpr TGMl groupesListeRlr[] = {{"GroupBoxOption", "FicImpListeRencontreOption", 8, 8, 520},
                                 {"BVSkinPanelPrenomProf", nullptr, 8, 56, 520}};
constexpr TOMl optionsDeRlr(const char* cleUnElementParPage) {
  return {TGCMl::Case, "CheckBoxUnElementParPage", cleUnElementParPage, 0, 12, 20, 480, 0};
}
constexpr TOMl optionsProfesseursRlr[] = {
    optionsDeRlr("FicImpListeRencontreUnProfesseurParPage"),
    {TGCMl::Case, "CheckBoxPrenomProf", "FicImpDesiderataParentsElevesImprimerPrenomProf", 1, 12, 12, 300, 1},
    {TGCMl::Case, "BVSkinCheckBoxInitialePrenomProf", "FicImpDesiderataParentsElevesQueInitialePrenomProf", 1, 12, 32,
     300, 2, 1}};
constexpr TOMl optionsElevesRlr[] = {
    optionsDeRlr("FicImpListeRencontreUnEleveParPage"),
    {TGCMl::Case, "CheckBoxPrenomProf", "FicImpDesiderataParentsElevesImprimerPrenomProf", 1, 12, 12, 300, 1},
    {TGCMl::Case, "BVSkinCheckBoxInitialePrenomProf", "FicImpDesiderataParentsElevesQueInitialePrenomProf", 1, 12, 32,
     300, 2, 1}};
constexpr TOMl optionsResponsablesRlr[] = {
    optionsDeRlr("FicImpListeRencontreParentsProfesseur_RS_UnResponsableParPage"),
    {TGCMl::Case, "CheckBoxPrenomProf", "FicImpDesiderataParentsElevesImprimerPrenomProf", 1, 12, 12, 300, 1},
    {TGCMl::Case, "BVSkinCheckBoxInitialePrenomProf", "FicImpDesiderataParentsElevesQueInitialePrenomProf", 1, 12, 32,
     300, 2, 1}};

}  // namespace

const TDeclarationListeRessource DeclarationListeRencontreParentsProfesseur{
    "TFicheImpListeRencontreParentsProfesseur",
    0,
    0,
    "FicImpListeRencontreListe",
    "FicImpListeRencontreImpressionListe",
    553,
    475,
    false,
    false,
    nullptr,
    nullptr,
};

TContenuListeRencontreParentsProfesseurImp::TContenuListeRencontreParentsProfesseurImp(TNetBase* base,
                                                                                       IRencontresImp* rencontres,
                                                                                       IFenetresRencontresImp* fenetres,
                                                                                       std::int32_t genre)
    : TContenuMembreListe(base, groupesListeRlr, {}), Rencontres(rencontres), Fenetres(fenetres), Genre(genre) {}

std::span<const IContenuListeRessource::TOptionMembre> TContenuListeRencontreParentsProfesseurImp::OptionsMembre() const {
  if (Genre == GenreRencontreProfesseurs) return optionsProfesseursRlr;
  if (Genre == GenreRencontreEleves) return optionsElevesRlr;
  return optionsResponsablesRlr;
}

bool* TContenuListeRencontreParentsProfesseurImp::ValeurOption(std::int32_t valeur) {
  bool* options[] = {&Options.UnElementParPage, &Options.PrenomProf, &Options.InitialePrenomProf};
  return valeur >= 0 && valeur < 3 ? options[valeur] : nullptr;
}

std::array<std::uint32_t, 3> TContenuListeRencontreParentsProfesseurImp::Comptes() {
  if (Rencontres == nullptr) return {0, 0, 0};
  const auto c = TListeRessourcesRencontreImp::CompterRessources(*Rencontres, Genre);
  // The choice of all is not offered.
  return {static_cast<std::uint32_t>(std::max(c[0][0], 0)), static_cast<std::uint32_t>(std::max(c[1][0], 0)), 0};
}

std::string TContenuListeRencontreParentsProfesseurImp::TexteRefus(const TDeclarationListeRessource&, TNetBase*) {
  const bool rien = Rencontres == nullptr || Fenetres == nullptr || Comptes()[1] == 0;
  return rien ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

std::vector<TVoeuRencontreImp> TContenuListeRencontreParentsProfesseurImp::Voeux(const std::vector<TRencontreImp>& rencontres) {
  return Fenetres->TableVoeux(rencontres, Fenetres->ColonneTri(Genre));
}

std::vector<TLigneListeRessource> TContenuListeRencontreParentsProfesseurImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Rencontres == nullptr || Fenetres == nullptr) return {};
  TTableRessourcesImp table(16);
  TListeRessourcesRencontreImp::AjouterRessources(*Rencontres, std::min(choix, 1), Genre, table);
  std::vector<std::uint32_t> ressources;
  for (std::int32_t i = 0; i < table.Nombre(); ++i) ressources.push_back(table.GetNumero(i));
  // A run writing one document per resource puts each list on its own pages; the saved option
  // keeps its value.
  return Lignes(ressources, Imprimable->LignesParPage, Options.UnElementParPage || Imprimable->EstUnDocumentParRessource());
}

std::vector<TLigneListeRessource> TContenuListeRencontreParentsProfesseurImp::Lignes(
    const std::vector<std::uint32_t>& ressources, std::int32_t lignesParPage, bool unElement) {
  TPagesRencontres pages(Base, lignesParPage);
  pages.FormatProfesseur = !Options.PrenomProf ? 7 : Options.InitialePrenomProf ? 6 : 5;
  if (ressources.empty() || Rencontres == nullptr || Fenetres == nullptr) return {};
  const std::uint32_t session = Rencontres->SessionCourante();
  const std::string de = TraduireOuCle("FicImpListeRencontreRencontreDe");
  if (Genre == GenreRencontreProfesseurs || Genre == GenreRencontreResponsables) {
    const bool prof = Genre == GenreRencontreProfesseurs;
    const auto rencontres = [&](std::uint32_t n) {
      return prof ? Rencontres->RencontresProfesseur(session, n) : Rencontres->RencontresResponsable(session, n);
    };
    if (unElement) {
      for (std::uint32_t n : ressources) {
        const std::string titre = de + " " + (prof ? RognerImp(NomProfesseurRencontre(Base, n, 9)) : NomPrenomsResponsable(Base, n));
        pages.EcrireListe(Voeux(rencontres(n)), n, prof ? GenreImpProfesseur : GenreImpResponsable, &titre);
      }
    } else {
      std::vector<TRencontreImp> toutes;
      for (std::uint32_t n : ressources)
        for (TRencontreImp& r : rencontres(n))
          if (std::none_of(toutes.begin(), toutes.end(), [&](const TRencontreImp& t) { return t.Numero == r.Numero; }))
            toutes.push_back(std::move(r));
      pages.EcrireListe(Voeux(toutes), 0, -1, nullptr);
    }
    return pages.Lignes();
  }
  // Students: the meetings of a guardian type (1 or 2 that guardian's, 3 all the student's).
  const auto rencontresEleve = [&](std::uint32_t eleve, std::uint32_t responsable) {
    std::vector<TRencontreImp> r = Rencontres->RencontresEleve(session, eleve);
    if (responsable != 0)
      std::erase_if(r, [&](const TRencontreImp& m) {
        return std::find(m.Responsables.begin(), m.Responsables.end(), responsable) == m.Responsables.end();
      });
    return r;
  };
  const auto titreEleve = [&](std::uint32_t eleve, std::uint32_t g1, std::uint32_t g2) {
    std::string t;
    for (std::uint32_t g : {g1, g2}) {
      if (g == 0) continue;
      t += t.empty() ? de + " " : " " + TraduireOuCle("FicImpListeRencontreEtDe") + " ";
      t += CiviliteNomResponsable(Base, g);
    }
    if (!t.empty()) t += "   -   ";
    return t + TraduireOuCle("WinConstEleve") + " : " + NomPrenomEleve(Base, eleve);
  };
  std::vector<std::uint32_t> ensemble;
  bool listePropre = false;
  for (std::uint32_t eleve : ressources) {
    if (unElement) ensemble.clear();
    TypeResponsablesEleve fiche;
    // A student without guardians record has no family to list: it is left out, the others
    // are printed.
    if (TResponsablesEleve::PourEleve(Base, eleve, &fiche) == 0) continue;
    ensemble.push_back(eleve);
    if (!unElement && !(ressources.size() == 1 && fiche.RencontresSeparees == 0)) continue;
    listePropre = true;
    if (fiche.RencontresSeparees != 0 && TResponsablesEleve::NombreRencontresEleve(Base, eleve) == 2) {
      const std::string t1 = titreEleve(eleve, fiche.Responsable1, 0), t2 = titreEleve(eleve, fiche.Responsable2, 0);
      pages.EcrireListe(Voeux(rencontresEleve(eleve, fiche.Responsable1)), eleve, GenreImpEleve, &t1);
      pages.EcrireListe(Voeux(rencontresEleve(eleve, fiche.Responsable2)), eleve, GenreImpEleve, &t2);
    } else {
      const std::string t = titreEleve(eleve, fiche.Responsable1, fiche.Responsable2);
      pages.EcrireListe(Voeux(rencontresEleve(eleve, 0)), eleve, GenreImpEleve, &t);
    }
  }
  if (!unElement && !listePropre && !ensemble.empty()) {
    std::vector<TRencontreImp> toutes;
    for (std::uint32_t eleve : ensemble)
      for (TRencontreImp& r : rencontresEleve(eleve, 0)) toutes.push_back(std::move(r));
    pages.EcrireListe(Voeux(toutes), 0, -1, nullptr);
  }
  return pages.Lignes();
}

// ---- The meeting list display's print

const TDeclarationListeRessource DeclarationListeRencontre{
    "TFicheImpListeRencontre",
    0,
    0,
    "FicImpListeRencontreListe",
    "FicImpListeRencontreImpressionListe",
    553,
    394,
    false,
    false,
    nullptr,
    nullptr,
};

TContenuListeRencontreImp::TContenuListeRencontreImp(TNetBase* base, IFenetresRencontresImp* fenetres)
    : TContenuMembreListe(base, {}, {}), Fenetres(fenetres) {}

std::string TContenuListeRencontreImp::TexteRefus(const TDeclarationListeRessource&, TNetBase*) {
  return Fenetres == nullptr || Fenetres->LignesListeRencontres().empty()
             ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer")
             : std::string();
}

std::vector<TLigneListeRessource> TContenuListeRencontreImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr || Fenetres == nullptr) return {};
  Imprimable->ListeAffichage = true;
  TPagesRencontres pages(Base, Imprimable->LignesParPage);
  pages.FormatProfesseur = 7;
  pages.EcrireListeAffichage(Fenetres->LignesListeRencontres());
  return pages.Lignes();
}

}  // namespace brevanor
