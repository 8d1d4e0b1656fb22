#define FP highp

attribute FP vec3 vertexPosition;
attribute FP vec3 vertexNormal;

varying FP vec3 worldPosition;
varying FP vec3 worldNormal;

uniform FP mat4 modelMatrix;
uniform FP mat3 modelNormalMatrix;
uniform FP mat4 mvp;

void main()
{
    worldNormal = modelNormalMatrix * vertexNormal;
    worldPosition = vec3(modelMatrix * vec4(vertexPosition, 1.0));
    gl_Position = mvp * vec4(vertexPosition, 1.0);
}
