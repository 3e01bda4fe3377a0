#pragma once
// What the relation checks and the resource replacement read of the groups' components
// (the kind "RELATIONGROUPECOMPOSANTE") and the classes of class parts (the class services).
#include <cstdint>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"
#include "model/RelationCoursRessource.h"

namespace brevanor {

class TNetBase;

// The components of a group: its classes, then its class parts, each in ascending order.
std::vector<TGenreRessourceEtNumero> ComposantesDeGroupeRelations(TNetBase* base, std::uint32_t groupe);
// The class of a class part; 0 when unknown.
std::uint32_t ClasseDePartieRelations(TNetBase* base, std::uint32_t partie);
// The class or class part is a direct component of the group.
bool EstComposanteDeGroupeRelations(TNetBase* base, std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante);
// The resource or one tied to it (its class, its parts, linked parts) is in the group: a
// class as a component, a class part by itself, a linked part or its class.
bool RessourceLieeAuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t groupe);
// A group of the course on the weeks (other than the group given when sauterSoiMeme) has a
// component that is, or is tied to, a component of the group given.
bool GroupeAvecComposanteCommune(TNetBase* base, std::uint32_t groupe, std::uint32_t cours,
                                 const TypeDomaineHebdomadaire& semaines, bool sauterSoiMeme);

}  // namespace brevanor
