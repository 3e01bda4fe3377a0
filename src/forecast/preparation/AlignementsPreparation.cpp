#include "forecast/preparation/AlignementsPreparation.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "core/objects/Duree.h"
#include "model/courses/Classes.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/AlignementsServices.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsAlignementMatiere.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/Matieres.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// A refused order, carried out of the procedure's transaction.
struct TRefusAlignement {
  TResultatParCode* Resultat;
};

void Exiger(bool fait, TResultatParCode*& r) {
  if (fait) {
    if (r != nullptr) Liberer(r);
    r = nullptr;
    return;
  }
  TResultatParCode* refus = r;
  r = nullptr;
  throw TRefusAlignement{refus};
}

bool Procedure(TNetBase* base, TResultatParCode** resultat, const std::function<void()>& travail) {
  if (resultat != nullptr) *resultat = nullptr;
  if (base == nullptr) return false;
  TResultatParCode* refus = nullptr;
  const bool fait = EssayerDansTransaction(base, [&] {
    try {
      travail();
      return true;
    } catch (const TRefusAlignement& e) {
      refus = e.Resultat;
      return false;
    }
  });
  if (refus != nullptr) {
    if (resultat != nullptr)
      *resultat = refus;
    else
      Liberer(refus);
  }
  return fait;
}

bool Positive(double d) { return TDuree::Superieur(TDuree(d), 0.0); }
double DureeDuGenre(const TypeServicePrevisionnel& s, std::uint32_t genre) {
  return genre == GenreDureeClasse ? s.DureeClasse : genre == GenreDureeDedoublee ? s.DureeDedoublee : s.DureeReduite;
}

TypeServicePrevisionnel Service(TNetBase* base, std::uint32_t n) {
  TypeServicePrevisionnel s;
  if (!LireServicePrevisionnel(base, n, s)) {
    TResultatParCode* r = nullptr;
    throw TRefusAlignement{r};
  }
  return s;
}

void ModifierAlignementMatiere(TNetBase* base, std::uint32_t service, std::uint32_t alignementMatiere) {
  TResultatParCode* r = nullptr;
  Exiger(ExecuterSurArticleGenre(GenreServicePrevisionnel, base,
                                 "TOrdreModifierAlignementMatierePrevisionnelServicePrevisionnel", service, &r, 0,
                                 [alignementMatiere](TOrdreDBReseauModal* o) { o->SetCardinal(0, alignementMatiere); }),
         r);
}

void SupprimerCours(TNetBase* base, std::uint32_t cours) {
  if (cours == 0) return;
  TResultatParCode* r = nullptr;
  Exiger(ExecuterSurTableauGenre(GenreCoursPrevisionnel, base, "TOrdreSupprimerTableauDeCoursPrevisionnels", {cours}, &r, 0),
         r);
}

void CreerCoursPourService(TNetBase* base, std::uint32_t service, std::uint32_t alignement) {
  TResultatParCode* r = nullptr;
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreCoursPrevisionnel, base, "TOrdreCreerCoursPrevisionnelPourService", 0);
  if (o == nullptr) throw TRefusAlignement{nullptr};
  o->SetCardinal(0, service);
  o->SetCardinal(1, alignement);
  Exiger(ExecuterCreationGenre(o, &r), r);
}

void CreerCoursSurModele(TNetBase* base, TypeCoursPrevisionnel c, std::uint32_t service, std::uint32_t alignement) {
  c.Position = 0;
  c.Ident = 0;
  c.ServicePrevisionnel = service;
  c.AlignementPrevisionnel = alignement;
  TResultatParCode* r = nullptr;
  Exiger(CreerSurModeleGenre(GenreCoursPrevisionnel, base, "TOrdreCreerCoursPrevisionnelSurModele", &c, &r, 0), r);
}

// The current service prepared for an alignment of one duration kind: a father leaves its
// subject alignment and answers its new child of that kind; a child answers itself.
std::uint32_t CreerServiceFilsPourGenre(TNetBase* base, std::uint32_t service, std::uint32_t genre) {
  const TypeServicePrevisionnel s = Service(base, service);
  if (s.EstPere == 0) return service;
  ModifierAlignementMatiere(base, service, 0);
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreServicePrevisionnel, base, "TOrdreCreerServicePrevFilsEnGroupe", 0);
  if (o == nullptr) throw TRefusAlignement{nullptr};
  o->SetCardinal(0, service);
  o->SetDuree(1, TypeDureeStockee::VersStockee(TDuree(DureeDuGenre(s, genre))));
  o->SetCardinal(2, s.Effectif);
  o->SetCardinal(3, s.Modalite);
  o->SetEntier(4, static_cast<std::int32_t>(genre));
  TResultatParCode* r = nullptr;
  Exiger(ExecuterCreationGenre(o, &r), r);
  return NumeroCourantGenre(GenreServicePrevisionnel, base);
}

std::uint32_t CreerAlignement(TNetBase* base, std::uint32_t matiere, std::uint32_t couleur) {
  TResultatParCode* r = nullptr;
  Exiger(CreerAlignementPrevisionnel(base, matiere, couleur, &r, 0), r);
  return NumeroCourantGenre(GenreAlignementPrevisionnel, base);
}

std::uint32_t CreerAlignementMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t alignement) {
  TResultatParCode* r = nullptr;
  Exiger(CreerAlignementMatierePrevisionnel(base, matiere, alignement, &r, 0), r);
  return NumeroLien(GenreAlignementMatierePrevisionnel, base, matiere, alignement);
}

void LierProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t alignementMatiere) {
  if (ChercherLien(GenreRelationAlignementMatiere, base, professeur, alignementMatiere)) return;
  TResultatParCode* r = nullptr;
  Exiger(CreerLien(GenreRelationAlignementMatiere, base, professeur, alignementMatiere, 0, &r, 0), r);
}

// An alignment of the service alone, of its subject and without colour; its subject alignment.
std::uint32_t CreerAlignementPourService(TNetBase* base, std::uint32_t service, std::uint32_t& alignement) {
  const TypeServicePrevisionnel s = Service(base, service);
  alignement = CreerAlignement(base, s.Matiere, CouleurAucuneAlignementPrevisionnel);
  const std::uint32_t am = CreerAlignementMatiere(base, s.Matiere, alignement);
  ModifierAlignementMatiere(base, service, am);
  return am;
}

void Affecter(TNetBase* base, std::uint32_t service, std::vector<std::uint32_t> nouveaux) {
  std::sort(nouveaux.begin(), nouveaux.end());
  nouveaux.erase(std::unique(nouveaux.begin(), nouveaux.end()), nouveaux.end());
  std::vector<std::uint32_t> actuels = ProfesseursDuServicePreparation(base, service);
  std::sort(actuels.begin(), actuels.end());
  if (actuels == nouveaux) return;
  const TypeServicePrevisionnel s = Service(base, service);
  for (const std::uint32_t p : actuels)
    if (!std::binary_search(nouveaux.begin(), nouveaux.end(), p) && s.AlignementMatierePrevisionnel != 0)
      if (const std::uint32_t lien = NumeroLien(GenreRelationAlignementMatiere, base, p, s.AlignementMatierePrevisionnel);
          lien != 0) {
        TResultatParCode* r = nullptr;
        Exiger(SupprimerLien(GenreRelationAlignementMatiere, base, lien, &r, 0), r);
      }
  std::vector<std::uint32_t> ajoutes;
  for (const std::uint32_t p : nouveaux)
    if (!std::binary_search(actuels.begin(), actuels.end(), p)) ajoutes.push_back(p);
  if (ajoutes.empty()) return;
  std::vector<std::uint32_t> recevant;
  if (s.AlignementMatierePrevisionnel != 0) {
    recevant.push_back(s.AlignementMatierePrevisionnel);
  } else {
    int genres = 0;
    for (std::uint32_t g = 0; g < 3; ++g) genres += Positive(DureeDuGenre(s, g)) ? 1 : 0;
    std::uint32_t modele = ChercherCoursPrevisionnel(base, service, 0);
    if (genres > 1) {
      SupprimerCours(base, modele);
      modele = 0;
    }
    for (const std::uint32_t g : {GenreDureeDedoublee, GenreDureeClasse, GenreDureeReduite}) {
      if (!Positive(DureeDuGenre(s, g))) continue;
      const std::uint32_t courant = CreerServiceFilsPourGenre(base, service, g);
      std::uint32_t alignement = 0;
      recevant.push_back(CreerAlignementPourService(base, courant, alignement));
      TypeCoursPrevisionnel c;
      if (modele != 0 && LireCoursPrevisionnel(base, modele, c)) {
        c.ServicePrevisionnel = 0;
        c.AlignementPrevisionnel = alignement;
        TResultatParCode* r = nullptr;
        Exiger(ModifierCoursPrevisionnelSurModele(base, modele, c, &r, 0), r);
      } else {
        CreerCoursPourService(base, courant, alignement);
      }
    }
  }
  for (const std::uint32_t p : ajoutes)
    for (const std::uint32_t am : recevant) LierProfesseur(base, p, am);
}

}  // namespace

bool ServiceDansGrilleAlignement(const TypeServicePrevisionnel& s) {
  return s.Desactive == 0 && s.Matiere != 0 && Positive(DureeTotaleService(s)) && !(s.EstPere != 0 && s.NombreDeFils > 0);
}

std::vector<std::uint32_t> ProfesseursDuServicePreparation(TNetBase* base, std::uint32_t service) {
  TypeServicePrevisionnel s;
  if (!LireServicePrevisionnel(base, service, s)) return {};
  if (s.AlignementMatierePrevisionnel != 0)
    return AutresBoutsDe(GenreRelationAlignementMatiere, base, CoteLien::Second, s.AlignementMatierePrevisionnel);
  if (s.Professeur != 0) return {s.Professeur};
  return {};
}

TGrilleAlignement ConstruireTableAlignement(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                            std::uint32_t familleTri) {
  TGrilleAlignement grille;
  for (const std::uint32_t c : classes)
    if (TAccesClasses::Existe(base, c)) grille.Classes.push_back(c);
  // The rank of the subject's sub-family in the family of the sort, -1 without one.
  const auto rangSousFamille = [&](std::uint32_t matiere) -> std::int32_t {
    if (familleTri == 0) return -1;
    TypeRelationFamille r;
    const std::uint32_t relation = ChercherRelationFamille(base, familleTri, matiere);
    if (relation == 0 || !LireRelationFamille(base, relation, r) || r.SousFamille == 0) return -1;
    return static_cast<std::int32_t>(RangSousFamille(base, r.SousFamille));
  };
  // By subject, the services of each class in the order found.
  std::map<std::tuple<std::int32_t, std::uint32_t, std::uint32_t>, std::vector<std::vector<std::uint32_t>>> parMatiere;
  for (std::size_t i = 0; i < grille.Classes.size(); ++i)
    for (const std::uint32_t n : ListeServicesDeLaClasse(base, grille.Classes[i], true)) {
      TypeServicePrevisionnel s;
      if (!LireServicePrevisionnel(base, n, s) || !ServiceDansGrilleAlignement(s)) continue;
      auto& cellules = parMatiere[{rangSousFamille(s.Matiere), TMatiere::RangLibelle(base, s.Matiere), s.Matiere}];
      cellules.resize(grille.Classes.size());
      cellules[i].push_back(n);
    }
  for (auto& [cle, cellules] : parMatiere) {
    TLigneGrilleAlignement ligne;
    ligne.RangSousFamille = std::get<0>(cle);
    ligne.RangMatiere = std::get<1>(cle);
    ligne.Matiere = std::get<2>(cle);
    ligne.Cellules = std::move(cellules);
    for (const std::vector<std::uint32_t>& cellule : ligne.Cellules) {
      std::vector<std::uint32_t> couleurs;
      for (const std::uint32_t n : cellule) {
        TypeServicePrevisionnel s;
        TypeAlignementPrevisionnel a;
        const std::uint32_t alignement =
            LireServicePrevisionnel(base, n, s) && s.AlignementMatierePrevisionnel != 0
                ? AlignementDeAlignementMatiere(base, s.AlignementMatierePrevisionnel)
                : 0;
        couleurs.push_back(alignement != 0 && LireAlignementPrevisionnel(base, alignement, a)
                               ? a.Couleur
                               : CouleurAucuneAlignementPrevisionnel);
        grille.Professeurs[n] = ProfesseursDuServicePreparation(base, n);
      }
      ligne.Couleurs.push_back(std::move(couleurs));
    }
    grille.Lignes.push_back(std::move(ligne));
  }
  return grille;
}

std::vector<std::uint32_t> ServicesDeLaGrille(const TGrilleAlignement& grille) {
  std::set<std::uint32_t> services;
  for (const TLigneGrilleAlignement& l : grille.Lignes)
    for (const auto& cellule : l.Cellules) services.insert(cellule.begin(), cellule.end());
  return {services.begin(), services.end()};
}

std::uint32_t MatiereCommuneDesServices(TNetBase* base, const std::vector<std::uint32_t>& services) {
  std::uint32_t matiere = 0;
  for (const std::uint32_t n : services) {
    TypeServicePrevisionnel s;
    if (!LireServicePrevisionnel(base, n, s)) continue;
    if (matiere == 0) matiere = s.Matiere;
    if (s.Matiere != matiere) return TMatiere::NumeroVide(base);
  }
  return matiere != 0 ? matiere : TMatiere::NumeroVide(base);
}

bool AffecterProfesseursAuService(TNetBase* base, std::uint32_t service, const std::vector<std::uint32_t>& professeurs,
                                  TResultatParCode** resultat) {
  return Procedure(base, resultat, [&] { Affecter(base, service, professeurs); });
}

bool EnleverProfesseursDesServices(TNetBase* base, const std::vector<std::uint32_t>& services,
                                   TResultatParCode** resultat) {
  return Procedure(base, resultat, [&] {
    for (const std::uint32_t s : services) Affecter(base, s, {});
  });
}

bool AffecterProfesseursAuxServices(TNetBase* base,
                                    const std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>& affectations,
                                    TResultatParCode** resultat) {
  return Procedure(base, resultat, [&] {
    for (const auto& [service, professeurs] : affectations) Affecter(base, service, professeurs);
  });
}

bool ConstruireAlignementDepuisDialogue(TNetBase* base, const std::vector<TLigneDialogueAlignement>& lignes,
                                        std::uint32_t matiere, std::uint32_t couleur,
                                        const TypeCoursPrevisionnel& modele,
                                        const std::vector<std::uint32_t>& anciensAlignements,
                                        const std::map<std::uint32_t, std::vector<std::uint32_t>>& professeursParMatiere,
                                        TResultatParCode** resultat) {
  return Procedure(base, resultat, [&] {
    std::vector<std::uint32_t> gardes;
    for (const TLigneDialogueAlignement& l : lignes)
      if (l.Gardee) gardes.push_back(l.Service);
    for (const std::uint32_t s : gardes) SupprimerCours(base, ChercherCoursPrevisionnel(base, s, 0));
    if (!anciensAlignements.empty()) {
      TResultatParCode* r = nullptr;
      // The alignments' own courses go with them.
      for (const std::uint32_t a : anciensAlignements) SupprimerCours(base, ChercherCoursPrevisionnel(base, 0, a));
      Exiger(ExecuterSurTableauGenre(GenreAlignementPrevisionnel, base, "TOrdreSupprimerTableauDAlignementsPrevisionnel",
                                     anciensAlignements, &r, 0),
             r);
    }
    if (gardes.size() < 2) {
      for (const TLigneDialogueAlignement& l : lignes) {
        if (Service(base, l.Service).AlignementMatierePrevisionnel != 0) ModifierAlignementMatiere(base, l.Service, 0);
        if (ChercherCoursPrevisionnel(base, l.Service, 0) == 0) CreerCoursSurModele(base, modele, l.Service, 0);
      }
      return;
    }
    const TypeServicePrevisionnel premier = Service(base, gardes.front());
    const double total = DureeTotaleService(premier);
    std::vector<std::uint32_t> genres;
    for (const std::uint32_t g : {GenreDureeDedoublee, GenreDureeReduite, GenreDureeClasse})
      if (Positive(DureeDuGenre(premier, g))) genres.push_back(g);
    std::uint32_t niveau = 0;
    TypeClasse classe;
    if (TAccesClasses::LireArticle(base, premier.Classe, classe)) niveau = classe.Niveau;
    std::vector<std::uint32_t> aDissoudre;
    bool reduiteFaite = false;
    for (const std::uint32_t g : genres) {
      const bool reste = Positive(total - DureeDuGenre(premier, g));
      const bool collecter = g == GenreDureeDedoublee && reste;
      const std::uint32_t alignement = CreerAlignement(base, matiere, couleur);
      if (g == GenreDureeClasse && reduiteFaite) {
        const std::uint32_t libre = CouleurLibreAlignementPrevisionnel(base, niveau);
        TResultatParCode* r = nullptr;
        Exiger(ExecuterSurArticleGenre(GenreAlignementPrevisionnel, base, "TOrdreModifierCouleurAlignementPrevisionnel",
                                       alignement, &r, 0, [libre](TOrdreDBReseauModal* o) { o->SetCardinal(0, libre); }),
               r);
      }
      std::uint32_t dernier = 0;
      for (const std::uint32_t s : gardes) {
        const std::uint32_t m = Service(base, s).Matiere;
        std::uint32_t am = NumeroLien(GenreAlignementMatierePrevisionnel, base, m, alignement);
        if (am == 0) {
          am = CreerAlignementMatiere(base, m, alignement);
          if (const auto p = professeursParMatiere.find(m); p != professeursParMatiere.end())
            for (const std::uint32_t prof : p->second) LierProfesseur(base, prof, am);
        }
        dernier = CreerServiceFilsPourGenre(base, s, g);
        if (collecter) aDissoudre.push_back(dernier);
        ModifierAlignementMatiere(base, dernier, am);
      }
      for (const TLigneDialogueAlignement& l : lignes)
        if (!l.Gardee && Service(base, l.Service).AlignementMatierePrevisionnel != 0)
          ModifierAlignementMatiere(base, l.Service, 0);
      if (reste) {
        CreerCoursPourService(base, dernier, alignement);
      } else {
        TypeCoursPrevisionnel c = modele;
        c.Niveau = NiveauAlignementPrevisionnel(base, alignement);
        CreerCoursSurModele(base, c, 0, alignement);
      }
      reduiteFaite = reduiteFaite || g == GenreDureeReduite;
    }
    for (const std::uint32_t s : aDissoudre) {
      TResultatParCode* r = nullptr;
      Exiger(TraiterDissolutionAlignementDuService(base, s, false, &r), r);
    }
  });
}

bool SupprimerAlignementsDesClasses(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                    TResultatParCode** resultat) {
  return Procedure(base, resultat, [&] {
    for (const std::uint32_t c : classes)
      for (const std::uint32_t n : ListeServicesDeLaClasse(base, c, true)) {
        TypeServicePrevisionnel s;
        if (!LireServicePrevisionnel(base, n, s) || s.AlignementMatierePrevisionnel == 0) continue;
        const std::uint32_t alignement = AlignementDeAlignementMatiere(base, s.AlignementMatierePrevisionnel);
        if (alignement == 0) continue;
        TResultatParCode* r = nullptr;
        Exiger(TraiterDissolutionAlignementPrevisionnel(base, alignement, 0, &r), r);
      }
  });
}

}  // namespace brevanor
